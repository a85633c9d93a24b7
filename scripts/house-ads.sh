#!/usr/bin/env bash
# Shows the house ads at work, with nothing fetched from outside: serves a sample list and sample pictures on the
# loopback address, points a copy of the application directory at them, and starts the game on that copy. The server
# stops with the game. Options go to the game: try --save-dir with a folder of its own, and --verbose, which shows
# the store page that a tap on an ad opens.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/common.sh"
cd "$ROOT"

install_packages house-ads
build release vrombo bake >&2
# A build configured before the web server was installed has no target for the sample server.
ninja -C build/release -t query vrombo-house-ads >/dev/null 2>&1 || cmake --preset release --log-level=WARNING >&2
build release vrombo-house-ads >&2

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r build/release/app "$copy/app"
build/release/vrombo-house-ads --samples build/release/house-ads --app-dir "$copy/app" -- \
    build/release/vrombo --app-dir "$copy/app" "$@"
