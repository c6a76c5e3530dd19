// The hangar's backdrop: the chosen ship on a lift that lowers it, swaps its model and raises the new one;
// its creation gives the hangar's main screen the input focus.
#include "game/kit/Kit.h"

VARIABLES(MAIN_SCREEN_ON, attach_num);

EVENT(obj_Main_Screen_Back, Create)
{
    attach_num = 0;
    skeleton_attachment_set("ship", -1);
    event_user(0);
    global.MAIN_SCREEN_ON = 1;
}

EVENT(obj_Main_Screen_Back, User, 0)
{
    if (skeleton_animation_get() != "ship_down") skeleton_animation_set("ship_down");
}

EVENT(obj_Main_Screen_Back, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "ship_down") {
        skeleton_animation_set("ship_up");
        skeleton_attachment_set("ship", string(attach_num));
    } else if (ended == "ship_up" || ended == "ship_idle") {
        skeleton_animation_set("ship_idle");
    }
}
