#!/usr/bin/env bash
# Runs each fuzz target RUNS times: tools/fuzz.sh BUILD_DIR RUNS TARGET:CORPUS...
# A target's seed corpus is fuzz/corpus/CORPUS (read, never written); new inputs it finds go to
# BUILD_DIR/found/CORPUS, and a crash stops the run with its input saved there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
runs=$2
shift 2
for pair in "$@"; do
    target=${pair%%:*}
    corpus=${pair##*:}
    found="$build/found/$corpus"
    mkdir -p "$found"
    echo "== $target: $runs runs from fuzz/corpus/$corpus"
    start=$(date +%s)
    ASAN_OPTIONS=detect_leaks=1 "$build/$target" -runs="$runs" -max_len=16384 -timeout=20 \
        -rss_limit_mb=4096 -artifact_prefix="$found/" -print_final_stats=1 \
        "$found" "fuzz/corpus/$corpus" 2>"$build/$target.log" ||
        { tail -n 40 "$build/$target.log"; exit 1; }
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '
    echo "in $(($(date +%s) - start)) s: no report"
done
