#!/usr/bin/env bash
# Runs every fuzz target of a build folder over its seeds for a bounded time each, from a fixed seed so that
# a run explores the same inputs each time (a slower machine explores a prefix of them).
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  seeds="$here/corpus/$name"
  work=$(mktemp -d)
  echo "fuzz $name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
       -artifact_prefix="$work/" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) >"$work/log" 2>&1; then
    echo "fuzz $name FAILED"; tail -40 "$work/log"; status=1
  fi
  rm -rf "$work"
done
exit $status
