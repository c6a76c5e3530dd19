#!/usr/bin/env bash
# Runs every fuzz target of a build folder over its seeds for a bounded time each, from a fixed seed so that
# a run explores the same inputs each time (a slower machine explores a prefix of them). Targets run side by
# side, one per processor (FUZZ_JOBS overrides).
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-20}
jobs=${FUZZ_JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

run_one() {
    local target=$1 name seeds work
    name=$(basename "$target"); name=${name#fuzz_}
    seeds="$here/corpus/$name"
    work=$(mktemp -d)
    if "$target" -max_total_time="$seconds" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
         -artifact_prefix="$work/" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) >"$work/log" 2>&1; then
        echo "fuzz $name: ${seconds}s, passed"
    else
        { echo "fuzz $name FAILED"; tail -40 "$work/log"; } > "$results/$name.failed"
        echo "fuzz $name FAILED"
    fi
    rm -rf "$work"
}

running=0
for target in "$build"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
    run_one "$target" &
    running=$((running + 1))
done
wait
status=0
for failed in "$results"/*.failed; do
    [ -e "$failed" ] || continue
    cat "$failed"; status=1
done
exit $status
