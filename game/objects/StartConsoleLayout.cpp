// The title consoles' shared opening layout.
#include "game/objects/StartConsoleLayout.h"

#include "game/kit/Kit.h"

// Sets up a title console in one pass: it places the instance by the size of view 0, turns three
// global flags into attachment and animation names, starts six skeleton tracks, then registers the
// cross-fades into the start menu's poses.
VARIABLES(GAMEPAD_CONTROLS, MOBILE_CONTROLS, START_MENU_ON, dev_key);

namespace start_console {

void Layout()
{
    FILE_NAMES(global);
    x = view_wview[0] * 0.5;
    y = 0;
    // A view higher than 500 picks screen1 and start1, one of 500 or less screen0 and start0; the
    // mobile flag overrides both with screen0 and start3.
    bool tall = view_hview[0] > 500;
    Value screen = tall ? 1 : 0;
    Value start = tall ? 1 : 0;
    if (global.MOBILE_CONTROLS > 0.5) {
        screen = 0;
        start = 3;
    }
    Value buttons = global.GAMEPAD_CONTROLS > 0.5 ? 1 : 0;
    // The later test wins: with both flags set the key is "m", giving back_m and select_m.
    dev_key = "k";
    if (global.GAMEPAD_CONTROLS > 0.5) dev_key = "g";
    if (global.MOBILE_CONTROLS > 0.5) dev_key = "m";
    skeleton_attachment_set("back", Value("back_") + dev_key);
    skeleton_attachment_set("select", Value("select_") + dev_key);
    skeleton_animation_set_ext(Value("screen") + string(screen), 1);
    skeleton_animation_set_ext("lights", 5);
    skeleton_animation_set_ext("story0", 6);
    // Both branches fill the same tracks 2, 3 and 4, so the chosen `buttons` and `start` only
    // matter while the start menu is off.
    if (global.START_MENU_ON > 0.5) {
        skeleton_animation_set_ext("buttons0", 2);
        skeleton_animation_set_ext("start2", 4);
        skeleton_animation_set_ext("title1", 3);
    } else {
        skeleton_animation_set_ext(Value("buttons") + string(buttons), 2);
        skeleton_animation_set_ext("title0", 3);
        skeleton_animation_set_ext(Value("start") + string(start), 4);
    }
    skeleton_animation_mix("start1", "start2", 1);
    skeleton_animation_mix("start0", "start2", 1);
    skeleton_animation_mix("start3", "start2", 1);
    skeleton_animation_mix("buttons1", "buttons0", 0.5);
    skeleton_animation_mix("buttons2", "buttons0", 0.5);
}

} // namespace start_console
