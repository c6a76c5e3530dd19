#!/usr/bin/env bash
# What an idle room costs: the runner's processor time (user + system) over wall time while it shows an
# empty room in a window, from a second after its main loop has begun (a start-up slowed by a loaded
# machine is not counted); for the whole process and for its main thread (the
# loop and its frame wait, without the threads a software GL driver draws on). Needs Xvfb when no display
# is given.
#   bench/shell/idle-cpu.sh [BUILD] [SPEED] [SECONDS]
# BENCH_ENV adds variables to the runner's environment (e.g. BENCH_ENV=LP_NUM_THREADS=0 for diagnosis).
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
env ${BENCH_ENV:-} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$build/vexa" -game "$work/data.win" >"$work/run.log" 2>&1 &
runner_pid=$!
for _ in $(seq 300); do
    grep -q "Entering main loop" "$work/run.log" 2>/dev/null && break
    kill -0 "$runner_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
if ! kill -0 "$runner_pid" 2>/dev/null; then
    echo "the runner ended early:" >&2
    tail -5 "$work/run.log" >&2
    exit 1
fi
ticks() { awk '{print $14 + $15}' "$1"; }
now() { date +%s.%N; }
all=/proc/$runner_pid/stat main=/proc/$runner_pid/task/$runner_pid/stat
a0=$(ticks "$all"); m0=$(ticks "$main"); w0=$(now)
sleep "$seconds"
a1=$(ticks "$all"); m1=$(ticks "$main"); w1=$(now)
awk -v a="$((a1 - a0))" -v m="$((m1 - m0))" -v hz="$(getconf CLK_TCK)" -v w0="$w0" -v w1="$w1" -v speed="$speed" \
    'BEGIN { wall = w1 - w0;
             printf "idle room at speed %d over %.2f s: process %.2f s = %.1f%% of a core, main thread %.2f s = %.1f%%\n",
                    speed, wall, a / hz, 100 * a / hz / wall, m / hz, 100 * m / hz / wall }'
