#!/usr/bin/env bash
# What an idle room costs: the runner's processor time (user + system) over wall time while it shows an
# empty room in a window, after a second of start-up. Needs Xvfb when no display is given.
#   bench/shell/idle-cpu.sh [BUILD] [SPEED] [SECONDS]
set -euo pipefail
build=${1:-build}
speed=${2:-60}
seconds=${3:-5}
work=$(mktemp -d)
runner_pid=
xvfb_pid=
cleanup() {
    [ -n "$runner_pid" ] && kill "$runner_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/shell/make_idle_room" "$work/data.win" "$speed"
if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
fi
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$build/vexa" -game "$work/data.win" >"$work/run.log" 2>&1 &
runner_pid=$!
sleep 1
if ! kill -0 "$runner_pid" 2>/dev/null; then
    echo "the runner ended early:" >&2
    tail -5 "$work/run.log" >&2
    exit 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$runner_pid/stat"; }
now() { date +%s.%N; }
t0=$(ticks); w0=$(now)
sleep "$seconds"
t1=$(ticks); w1=$(now)
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v hz="$hz" -v w0="$w0" -v w1="$w1" -v speed="$speed" \
    'BEGIN { cpu = t / hz; wall = w1 - w0; printf "idle room at speed %d: %.2f s processor over %.2f s wall = %.1f%% of a core\n", speed, cpu, wall, 100 * cpu / wall }'
