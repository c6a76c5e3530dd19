#!/usr/bin/env bash
# The heap the runner holds at the title screen, by call site: the runner started by tools/road/road.sh with
# Debian's heaptrack recorder preloaded, ended with SIGKILL once the title has settled (so that what
# heaptrack reports as never freed is what was live at the title), and heaptrack_print's largest holders
# written to OUT/title-heap.txt. The record stays in OUT for a closer look (heaptrack_print --help). Needs
# heaptrack, zstd, Xvfb and xdotool.
#   bench/shell/title-heap.sh [BUILD] [OUT]
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-title-heap}")
here=$(cd "$(dirname "$0")" && pwd)
lib=/usr/lib/heaptrack
[ -x "$lib/libexec/heaptrack_interpret" ] || { echo "no heaptrack: apt-get install heaptrack" >&2; exit 1; }
command -v zstd >/dev/null || { echo "no zstd" >&2; exit 1; }
mkdir -p "$out"
record=$out/heaptrack.vexa.zst
# A build folder of its own whose runner is the real one with the recorder preloaded (the same process, so
# that the road finds its window); the record goes through a pipe to heaptrack's interpreter.
wrapped=$(mktemp -d)
mkfifo "$wrapped/pipe"
"$lib/libexec/heaptrack_interpret" <"$wrapped/pipe" | zstd -q -c >"$record" &
reader=$!
source "$here/../../tools/road/road.sh"
trap 'road_cleanup; rm -rf "$wrapped"' EXIT
cp -r "$build/game" "$wrapped/game"
printf '#!/bin/sh\nLD_PRELOAD=%s DUMP_HEAPTRACK_OUTPUT=%s exec %s "$@"\n' "$lib/libheaptrack_preload.so" \
    "$wrapped/pipe" "$build/vexa" >"$wrapped/vexa"
chmod +x "$wrapped/vexa"
road_start "$wrapped"
road_title
sleep 5
road_alive || { echo "the runner ended at the title" >&2; tail -5 "$road_work/run.log" >&2; exit 1; }
echo "title RSS: $(awk '/^Rss:/ {printf "%.1f MiB", $2 / 1024}' /proc/"$road_runner"/smaps_rollup)"
kill -KILL "$road_runner"
wait "$road_runner" 2>/dev/null || true
road_runner=
wait "$reader"
heaptrack_print --print-leaks 1 --print-peaks 0 --print-allocators 0 --print-temporary 0 \
    --disable-builtin-suppressions -n 60 -s 3 "$record" >"$out/title-heap.txt"
echo "the record: $record; the largest holders at the title: $out/title-heap.txt"
