// The menu button in the GUI layer's top right corner: the thumb sticks' off and on looks, with "aft_off"
// on its second track; larger with mouse or pad, hidden while a video is recorded. Nothing switches it on.
#include "game/objects/HudControl.h"

#include "game/kit/Kit.h"

VARIABLES(MOBILE_CONTROLS, RECORD_VIDEO, STATE);

using hud_control::Control;

EVENT(obj_Hud_Menu, Create)
{
    STATE = 0;
    skeleton_animation_set("off_idle");
    x = window_get_width();
    y = 0;
    skeleton_animation_set_ext("aft_off", 1);
    if (!global.MOBILE_CONTROLS) {
        image_xscale = 1.3;
        image_yscale = 1.3;
    }
}

EVENT(obj_Hud_Menu, Alarm, 0) { STATE = 1; }

EVENT(obj_Hud_Menu, Alarm, 1) { STATE = 0; }

EVENT(obj_Hud_Menu, Animation_End) { hud_control::AnimationEnd(Control::MenuButton); }

EVENT(obj_Hud_Menu, Draw_GUI)
{
    if (!global.RECORD_VIDEO) draw_self();
}

EVENT(obj_Hud_Menu, Animation_Update) {}

// Drawn in the GUI layer only.
EVENT(obj_Hud_Menu, Draw) {}
