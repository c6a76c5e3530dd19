#!/usr/bin/env bash
# The first mission in a window with the guns held: walks the road from the splash to the first mission by
# played-in input (tools/road/road.sh), holds the left mouse button for SECONDS (tutorial messages
# dismissed every few seconds; with MODE "pad" nothing is held and the ship stays on its pad), and prints the frames a second (the median second, the lowest and the
# mean; counted from the runner's "-record" file, which grows by one frame record a step) and the whole
# process's processor time (user + system) over wall time, and its main thread's (the game's steps and its
# frame wait, without the threads a software GL driver draws on). Needs Xvfb and xdotool when no display is given.
#   bench/shell/first-mission.sh [BUILD] [SECONDS] [guns|pad]
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
mode=${3:-guns}
case $mode in guns | pad) ;; *) echo "MODE is guns or pad, not $mode" >&2; exit 2 ;; esac
here=$(dirname "$0")
record=$(mktemp)
ROAD_ARGS="-record $record"
source "$here/../../tools/road/road.sh"
trap 'road_cleanup; rm -f "$record"' EXIT
road_start "$build"
road_to_first_mission
if ! road_alive; then
    echo "the runner ended early:" >&2
    tail -5 "$road_work/run.log" >&2
    exit 1
fi
ticks() { awk '{print $14 + $15}' "$1"; }
all=/proc/$road_runner/stat main=/proc/$road_runner/task/$road_runner/stat
now() { date +%s.%N; }
frame_bytes=3034
xdotool mousemove --window "$road_window" 900 300
[ "$mode" = guns ] && xdotool mousedown 1
t0=$(ticks "$all") m0=$(ticks "$main") w0=$(now) sizes=$(stat -c %s "$record")
for s in $(seq "$seconds"); do
    [ $((s % 4)) -eq 0 ] && road_key space
    sleep 1
    sizes="$sizes $(stat -c %s "$record")"
done
t1=$(ticks "$all") m1=$(ticks "$main") w1=$(now)
[ "$mode" = guns ] && xdotool mouseup 1
road_alive || { echo "the runner ended during the flight" >&2; exit 1; }
per_second=$(echo "$sizes" | awk -v fb="$frame_bytes" '{ for (i = 2; i <= NF; ++i) print ($i - $(i - 1)) / fb }' | sort -n)
first=$(echo "$sizes" | awk '{print $1}') last=$(echo "$sizes" | awk '{print $NF}')
echo "$per_second" | awk -v frames="$(( (last - first) / frame_bytes ))" -v t="$((t1 - t0))" -v m="$((m1 - m0))" -v hz="$(getconf CLK_TCK)" \
    -v w0="$w0" -v w1="$w1" -v mode="$mode" '
    { f[++n] = $1 }
    END {
        wall = w1 - w0
        median = n % 2 ? f[(n + 1) / 2] : (f[n / 2] + f[n / 2 + 1]) / 2
        printf "first mission, %s, over %.1f s: %.1f frames a second (median second %d, lowest %d), process %.1f%% of a core, main thread %.1f%%\n",
               mode == "guns" ? "guns held" : "on the pad", wall, frames / wall, median, f[1], 100 * t / hz / wall, 100 * m / hz / wall
    }'
grep -c . "$road_work/run.log" | awk '{print "console: " $1 " lines"}'
