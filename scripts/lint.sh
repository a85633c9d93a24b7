#!/usr/bin/env bash
# Runs clang-tidy over the given folders, or over everything. It takes too long to be part of test.sh.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/common.sh"
cd "$ROOT"

install_packages all
install_missing clang-tidy-16 # version 14 cannot read the standard library's ranges
build release vrombo
[ $# -gt 0 ] || set -- src tools tests
# The fuzzers' entry point is built only by the fuzz preset, so the release build has no command line for it.
find "$@" -name '*.cpp' ! -path tests/fuzz/main.cpp | xargs -P "$(nproc)" -n 1 clang-tidy-16 --quiet -p build/release
