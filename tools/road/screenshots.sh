#!/usr/bin/env bash
# Pictures of each screen of the road, taken in a real window with ImageMagick's import, into
# docs/screenshots (or FOLDER). Up to the first mission the road is walked by key and mouse input through
# the X server (tools/road/road.sh); the rest of it (the flight by the first room's second power vault, the
# mission's second room, the success screen and the map after it) is the road's recording (made by the
# road-recording test from played-in input, with a pilot flying both rooms) played in by the runner's
# "-playback", each picture taken once the runner has read the frames after which its screen stands; those
# pictures are 1024 x 720 (see below). Needs Xvfb, xdotool and ImageMagick.
#   tools/road/screenshots.sh [BUILD] [FOLDER]
set -euo pipefail
build=${1:-build}
out=${2:-$(dirname "$0")/../../docs/screenshots}
mkdir -p "$out"
source "$(dirname "$0")/road.sh"
trap road_cleanup EXIT
road_start "$build"
road_title; road_shot "$out/FrontEnd.png"
road_main_menu; road_shot "$out/FrontEnd_main_menu.png"
road_new_campaign; road_shot "$out/FrontEnd_campaigns.png"
road_choose; road_shot "$out/FrontEnd_difficulty.png"
road_choose; road_shot "$out/FrontEnd_save_slot.png"
road_choose; sleep 1; road_shot "$out/rm_Cutscene.png"
# The cut-scene left to run out, so that the map's tutorial is met as a new player meets it.
sleep 36; road_shot "$out/rm_Camp_Ceres.png"
for _ in $(seq 8); do road_dismiss; done
road_region; road_shot "$out/rm_Camp_Ceres_mission.png"
road_launch_mission; road_shot "$out/rm_Main_Screen.png"
road_hangar_launch; road_shot "$out/rm_Mar_2_a.png"
road_dismiss
xdotool mousemove --window "$road_window" 900 300 mousedown 1
sleep 5; road_shot "$out/rm_Mar_2_a_firing.png"
xdotool mouseup 1
road_stop

# The rest of the road, played in from its recording. The recording is made in the test's window of the
# off-screen driver, whose screen is 1024 x 768: the game fits its window to the screen (1024 x 720 there),
# and the recorded mouse positions are that window's. So the window it is played in is made on a screen of
# the same size, on an X server of this script's own.
recording=$road_work/recording
mkdir -p "$recording"
VEXA_ROAD_RECORDING=$recording SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none TZ=UTC LP_NUM_THREADS=0 timeout 900 \
    "$build/tests/game/rooms/test_game_rooms" --gtest_filter='RoadRecording.*' >"$road_work/recording.log" 2>&1 || {
    echo "the road's recording failed:" >&2
    tail -20 "$road_work/recording.log" >&2
    exit 1
}
unset DISPLAY
ROAD_SCREEN=1024x768x24 ROAD_ARGS="-playback $recording/road.rec" road_start "$build"
while read -r name frames; do
    # The recorded frames go by at the room speed (30 a second); the wait allows for a slow machine.
    if ! road_wait_frame "$recording/road.rec" "$frames" $((frames / 10 + 60)); then
        echo "the played-in road did not reach $name (frame $frames):" >&2
        tail -5 "$road_work/run.log" >&2
        exit 1
    fi
    road_shot "$out/$name.png"
done <"$recording/road.shots"
