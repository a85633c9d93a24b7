#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds both presets and runs every test.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
cd "$ROOT"

install_packages all
find src tests tools -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror
scripts/check-includes.sh

build release vrombo vrombo-ride vrombo-bench bake
build sanitize
ctest --preset release -L long
ctest --preset sanitize -LE long -j "$(nproc)"
