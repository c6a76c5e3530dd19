#!/usr/bin/env bash
# Pictures of each screen of the road, taken in a real window (tools/road/road.sh walks it by played-in
# input) with ImageMagick's import, into docs/screenshots (or FOLDER). Needs Xvfb, xdotool and ImageMagick.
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
sleep 24; road_shot "$out/rm_Camp_Ceres.png"
for _ in $(seq 8); do road_dismiss; done
road_region; road_shot "$out/rm_Camp_Ceres_mission.png"
road_launch_mission; road_shot "$out/rm_Main_Screen.png"
road_hangar_launch; road_shot "$out/rm_Mar_2_a.png"
road_dismiss
xdotool mousemove --window "$road_window" 900 300 mousedown 1
sleep 5; road_shot "$out/rm_Mar_2_a_firing.png"
xdotool mouseup 1
