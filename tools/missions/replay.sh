#!/usr/bin/env bash
# A mission's kept run (build/missions/<campaign>/<NN>_<room>, made by test_game_missions) played in a real
# window by the runner's "-playback", from the save area the run started with: the title, the map, the
# hangar and the mission flown as the pilot flew it, to the success screen and back out to the title.
# With DISPLAY set it plays in that display; without, on a virtual X server of its own. With SHOTS, a
# picture of the window is taken a second after each room is entered (needs ImageMagick's import).
# The recording was made in the test's window of the off-screen driver on a 1024 x 768 screen, so the
# window it is played in stands on a screen of that size.
#   tools/missions/replay.sh [BUILD] CAMPAIGN/NN_ROOM [SHOTS]      e.g. tools/missions/replay.sh build ceres/01_rm_Mar_2_a
set -euo pipefail
build=${1:-build}
run=${2:?name a kept run, as ceres/01_rm_Mar_2_a}
shots=${3:-}
folder=$build/missions/$run
[ -f "$folder/mission.rec" ] || { echo "no recording in $folder: run test_game_missions first" >&2; exit 1; }
source "$(dirname "$0")/../road/road.sh"
trap road_cleanup EXIT
save=$road_work/save
mkdir -p "$save"
cp -r "$folder/before/." "$save/"
mkdir -p "$save/data" "$save/config"
recording=$(realpath "$folder/mission.rec")
ROAD_SCREEN=1024x768x24 ROAD_ENV="XDG_DATA_HOME=$save/data XDG_CONFIG_HOME=$save/config" \
    ROAD_ARGS="-playback $recording" road_start "$build"
frames=$(($(stat -c %s "$recording") / 3034))
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    while read -r frame name; do
        # The recorded frames go by at the room speed (30 a second); the wait allows for a slow machine.
        road_wait_frame "$recording" $((frame + 30)) $((frame / 10 + 60)) || break
        road_shot "$shots/$(printf %05d "$frame")_$name.png"
    done <"$folder/rooms.txt"
fi
road_wait_frame "$recording" "$frames" $((frames / 10 + 60)) || true
sleep 1
echo "played $run: $frames frames"
