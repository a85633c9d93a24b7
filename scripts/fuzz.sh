#!/usr/bin/env bash
# fuzz.sh [SECONDS [TARGET...]]: runs libFuzzer on the targets side by side; by default on all four, for ten minutes.
# Logs, corpora and the inputs that failed are left in build/fuzz/TARGET/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/common.sh"
cd "$ROOT"

seconds=${1:-600}
[ $# -gt 1 ] && shift || set -- amf3 level store houseAds

install_packages all
install_missing clang-16 libclang-rt-16-dev # version 14 cannot read the standard library's ranges
build release bake
build fuzz vrombo-fuzz

fuzz() {
    local dir=build/fuzz/$1 verdict=passed
    mkdir -p "$dir/corpus"
    # The store is synced at every input, which a disk would slow to a crawl.
    TMPDIR=/dev/shm ASAN_OPTIONS=quarantine_size_mb=16 VROMBO_FUZZ_TARGET=$1 VROMBO_FUZZ_SEEDS=$dir/corpus \
        nice build/fuzz/vrombo-fuzz "$dir/corpus" -max_total_time="$seconds" -timeout=20 -max_len=4096 -entropic=0 \
        -artifact_prefix="$dir/" >"$dir/log" 2>&1 || verdict=FAILED
    echo "$1 $verdict: $(tail -n 1 "$dir/log" | cut -c -100) (see $dir/log)"
    [ $verdict = passed ]
}

runs=()
for target; do
    fuzz "$target" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=1; done
exit $status
