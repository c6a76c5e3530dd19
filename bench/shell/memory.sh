#!/usr/bin/env bash
# The game's memory in a window against a blank window of the yardstick (Debian's `love`, which
# bench/compare installs) on the same X server: the runner's resident set (RSS) and its proportional share
# (PSS, the shared pages divided among the processes that map them) at the title screen and in the first
# mission (rm_Mar_2_a, reached by tools/road/road.sh's played-in input), and the blank 1280 x 720 window's
# (bench/compare/blank) after the same settling time; then the ratios. Rounds alternate which of the two
# runs first. Needs Xvfb and xdotool when no display is given.
#   bench/shell/memory.sh [BUILD] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/road/road.sh"
love_pid=
love_xdg=$(mktemp -d)
trap '[ -n "$love_pid" ] && kill "$love_pid" 2>/dev/null; road_cleanup; rm -rf "$love_xdg"' EXIT
command -v love >/dev/null || { echo "no love: bench/compare/compare.py installs it" >&2; exit 1; }

# "RSS PSS" of a process in MiB, from its smaps_rollup.
memory() { awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {printf "%.1f %.1f", r / 1024, p / 1024}' "/proc/$1/smaps_rollup"; }

blank() {
    road_display
    XDG_RUNTIME_DIR=$love_xdg SDL_AUDIODRIVER=dummy love "$here/../compare/blank" >/dev/null 2>&1 &
    love_pid=$!
    sleep 8
    kill -0 "$love_pid" 2>/dev/null || { echo "the blank window ended early" >&2; exit 1; }
    blank_mem=$(memory "$love_pid")
    kill "$love_pid"
    wait "$love_pid" 2>/dev/null || true
    love_pid=
}

game() {
    road_start "$build"
    road_title
    sleep 1
    road_alive || { echo "the runner ended at the title" >&2; tail -5 "$road_work/run.log" >&2; exit 1; }
    title_mem=$(memory "$road_runner")
    road_main_menu
    road_new_campaign
    road_choose
    road_choose
    road_choose
    road_cutscene
    road_region
    road_launch_mission
    road_hangar_launch
    sleep 5
    road_alive || { echo "the runner ended before the mission" >&2; tail -5 "$road_work/run.log" >&2; exit 1; }
    mission_mem=$(memory "$road_runner")
    road_stop
}

for r in $(seq "$rounds"); do
    if [ $((r % 2)) -eq 1 ]; then blank; game; else game; blank; fi
    read -r tr tp <<<"$title_mem"
    read -r mr mp <<<"$mission_mem"
    read -r br bp <<<"$blank_mem"
    awk -v r="$r" -v tr="$tr" -v tp="$tp" -v mr="$mr" -v mp="$mp" -v br="$br" -v bp="$bp" 'BEGIN {
        printf "round %d: title RSS %.1f MiB, PSS %.1f; first mission RSS %.1f, PSS %.1f; blank window RSS %.1f, PSS %.1f; title / blank: RSS %.2fx, PSS %.2fx\n",
               r, tr, tp, mr, mp, br, bp, tr / br, tp / bp }'
done
