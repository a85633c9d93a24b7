#!/usr/bin/env bash
# Installs what is missing, builds, bakes and starts the game. Options go to the game: try --help.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"

install_packages game
build release vrombo bake >&2
exec "$ROOT/build/release/vrombo" "$@"
