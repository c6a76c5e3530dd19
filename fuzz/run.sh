#!/usr/bin/env bash
# Runs every fuzz target of a build folder over its seeds for a bounded time each, from a fixed seed so that
# a run explores the same inputs each time (a slower machine explores a prefix of them). Targets run side by
# side, one per processor (FUZZ_JOBS overrides). Each runs through the test launcher (the build folder's
# tools/testenv/vexa_test_area) in a folder of its own: its temporary files, home and XDG folders, so that what
# a target's libraries keep there (a sound server's settings, say) never reaches the player's (make fuzz
# watches the player's home for that, tools/testenv/held_area.py).
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-20}
jobs=${FUZZ_JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
launcher="$build/tools/testenv/vexa_test_area"
if [ ! -x "$launcher" ]; then
    echo "fuzz/run.sh: no test launcher at $launcher (the fuzz_all target builds it)" >&2
    exit 2
fi
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

run_one() {
    local target=$1 name seeds work
    name=$(basename "$target"); name=${name#fuzz_}
    seeds="$here/corpus/$name"
    # The corpus the fuzzer grows, its log and what it finds; the target's own temporary folder is the
    # launcher's, apart from it.
    work=$(mktemp -d)
    if "$launcher" "$target" -max_total_time="$seconds" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
         -artifact_prefix="$work/" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) >"$work/log" 2>&1; then
        echo "fuzz $name: ${seconds}s, passed"
    else
        # The input that failed is kept in the build folder and shown (its first 2 KiB), so a finding of a
        # run that is not repeated is not lost with the work folder.
        local kept="$build/fuzz-findings/$name"
        mkdir -p "$kept"
        {
            echo "fuzz $name FAILED"
            tail -40 "$work/log"
            for unit in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
                [ -f "$unit" ] || continue
                cp "$unit" "$kept/"
                echo "the input, kept as $kept/$(basename "$unit"):"
                od -A d -t x1z -v -N 2048 "$unit"
            done
        } > "$results/$name.failed"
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
