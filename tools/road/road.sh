# The road a new player takes, walked in a real window by played-in key and mouse input (xdotool), for the
# scripts that measure it or take its pictures; source it from bash. `road_start BUILD` starts a virtual
# X server (road_display, unless DISPLAY is set) and the runner on the game's data file without a sound device; the steps
# below each wait as long as the game needs before the next input. Positions are window pixels, the
# game's 1280 x 720 view shown one to one. ROAD_ARGS adds runner arguments, ROAD_ENV variables. A second
# road_start after road_stop starts afresh (a new X server where the first was the script's own).
road_work=$(mktemp -d)
road_runner=
road_xvfb=
road_window=
road_display=${DISPLAY:-}

road_stop() {
    # The runner first, as a logout ends it: it saves and closes its window while the display still stands.
    if [ -n "$road_runner" ] && kill "$road_runner" 2>/dev/null; then
        for _ in $(seq 100); do kill -0 "$road_runner" 2>/dev/null || break; sleep 0.1; done
        wait "$road_runner" 2>/dev/null && road_status=0 || road_status=$?
    fi
    if [ -n "$road_xvfb" ]; then
        kill "$road_xvfb" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$road_xvfb" 2>/dev/null || break; sleep 0.1; done
        export DISPLAY=$road_display
    fi
    road_runner= road_xvfb= road_window=
}

road_cleanup() {
    road_stop
    rm -rf "$road_work"
}

# A virtual X server for the road's windows, unless DISPLAY names one (or this script's is up already); its
# screen is ROAD_SCREEN (the game sizes its window to fit the screen).
road_display() {
    [ -n "${DISPLAY:-}" ] && return
    rm -f "$road_work/display"
    Xvfb -displayfd 3 -screen 0 "${ROAD_SCREEN:-1600x900x24}" -nolisten tcp 3>"$road_work/display" >"$road_work/xvfb.log" 2>&1 &
    road_xvfb=$!
    for _ in $(seq 50); do [ -s "$road_work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$road_work/display")
}

road_start() {
    local build runner
    build=$(realpath "$1")
    runner=$build/vexa
    road_display
    # The game's files beside a copy of its data file (its options among them), so that its saves start fresh.
    rm -rf "$road_work/game" "$road_work/home"
    cp -r "$build/game" "$road_work/game"
    export XDG_DATA_HOME=$road_work/home
    (cd "$road_work/game" && exec env ${ROAD_ENV:-} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none "$runner" \
        -game data.win ${ROAD_ARGS:-} >"$road_work/run.log" 2>&1) &
    road_runner=$!
    for _ in $(seq 300); do
        grep -q "Entering main loop" "$road_work/run.log" 2>/dev/null && break
        kill -0 "$road_runner" 2>/dev/null || break
        sleep 0.1
    done
    road_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$road_runner" | head -1)
    xdotool windowmove "$road_window" 0 0 windowfocus --sync "$road_window" 2>/dev/null || true
}

road_alive() { kill -0 "$road_runner" 2>/dev/null; }

# A quick click (press and release at once) at a window pixel.
road_click() { xdotool mousemove --window "$road_window" "$1" "$2" click 1; }
road_key() { xdotool key --window "$road_window" "$1"; }
# A picture of the window (ImageMagick), at FILE.
road_shot() { import -window "$road_window" "$1"; }

# Splash to title (the splash rooms end by themselves), then the title's confirm: the main menu comes on.
road_title() { sleep 7; }
road_main_menu() { road_click 640 360; sleep 2; }
# Down to "New campaign", then the first entry of each choice: the Ceres campaign, easy, the first slot.
road_new_campaign() {
    road_key Down; sleep 0.5
    road_key Return; sleep 1
}
road_choose() { road_key Return; sleep 1; }
# The cut-scene, clicked through.
road_cutscene() { for _ in $(seq 40); do road_click 640 360; sleep 0.3; done; sleep 2; }
# The map's first region, then the mission pop-up's launch.
road_region() { road_click 612 324; sleep 2; }
road_launch_mission() { road_click 809 545; sleep 3; }
# The hangar's launch button, clicked until the mission begins (the hangar's tutorial takes the first
# clicks); then its tutorial messages dismissed.
road_hangar_launch() {
    for _ in $(seq 12); do road_click 1136 672; sleep 0.7; done
    sleep 2
}
road_dismiss() { road_key space; sleep 0.5; }

# Under "-playback FILE" (ROAD_ARGS): the number of frames the runner has read from FILE, or nothing while
# it has not opened it; `road_wait_frame FILE N SECONDS` waits for N of them, for SECONDS at most (false
# when the runner ended or the time ran out).
road_frame() {
    local fd pos
    for fd in /proc/"$road_runner"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$(realpath "$1")" ] || continue
        pos=$(awk '/^pos:/ {print $2}' /proc/"$road_runner"/fdinfo/"${fd##*/}" 2>/dev/null) || continue
        [ -n "$pos" ] && { echo $((pos / 3034)); return; }
    done
}
road_wait_frame() {
    local end=$((SECONDS + $3)) at
    while [ "$SECONDS" -lt "$end" ]; do
        road_alive || return 1
        at=$(road_frame "$1")
        [ -n "$at" ] && [ "$at" -ge "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# The road from the splash to the first mission.
road_to_first_mission() {
    road_title
    road_main_menu
    road_new_campaign
    road_choose
    road_choose
    road_choose
    road_cutscene
    road_region
    road_launch_mission
    road_hangar_launch
}
