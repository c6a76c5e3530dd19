// The HUD controls' shared events: the sticks' creation, the four-animation state machine of all three
// controls, the sticks' bone measure and their drawing.
#include "game/objects/HudControl.h"

#include "game/kit/Kit.h"

VARIABLES(EDGE_WARNING_LEFT, EDGE_WARNING_RIGHT, SET_COORDS, STATE, TOUCH_LEFT_X, TOUCH_LEFT_Y, TOUCH_RIGHT_X,
          TOUCH_RIGHT_Y, Touch_Alpha_Left, Touch_Alpha_Right, collisionZone, thumb_X, thumb_Y, thumb_turret_X,
          thumb_turret_Y);

FILE_LOCAL_BEGIN

bool IsStick(hud_control::Control control) { return control != hud_control::Control::MenuButton; }

// The next animation by STATE (0 off, 1 on); any other STATE starts nothing.
bool Next(const char* off, const char* on)
{
    if (STATE == 0) {
        skeleton_animation_set(off);
        return false;
    }
    if (STATE == 1) {
        skeleton_animation_set(on);
        return true;
    }
    return false;
}

FILE_LOCAL_END;

void hud_control::CreateStick(const Value& at_x, const Value& at_y)
{
    STATE = 0;
    skeleton_animation_set("off_idle");
    skeleton_attachment_set("Screen", -1);
    x = at_x;
    y = at_y;
    SET_COORDS = 1;
}

// Switched on, a control leaves its idle loop at the loop's end, plays "on" once and loops "on_idle";
// switched off, it plays "off" and loops "off_idle". A stick's screen is lit from the end of "on" to
// the end of the next "off".
void hud_control::AnimationEnd(Control control)
{
    FILE_HELPERS;
    bool stick = IsStick(control);
    Value ended = skeleton_animation_get();
    if (ended == "off") {
        if (stick) skeleton_attachment_set("Screen", -1);
        Next("off_idle", "on");
    } else if (ended == "on") {
        if (stick) skeleton_attachment_set("Screen", "Screen1");
        if (Next("off", "on_idle") && stick && SET_COORDS) alarm[11] = 1;
    } else if (ended == "off_idle") {
        Next("off_idle", "on");
    } else if (ended == "on_idle") {
        Next("off", "on_idle");
    }
}

void hud_control::MeasureStick(Control control)
{
    bool flight = control == Control::FlightStick;
    Value m = ds_map_create();
    skeleton_bone_state_get(flight ? "Stick" : "Stick_Right", m);
    Value bx = x + ds_map_find_value(m, "worldX");
    Value by = y + ds_map_find_value(m, "worldY");
    if (flight) {
        of(obj_ControlPanel)[thumb_X] = bx * image_xscale;
        of(obj_ControlPanel)[thumb_Y] = by * image_yscale;
    } else {
        of(obj_ControlPanel)[thumb_turret_X] = bx * image_xscale;
        of(obj_ControlPanel)[thumb_turret_Y] = by * image_yscale;
    }
    ds_map_destroy(m);
    if (flight) of(obj_ControlPanel)[collisionZone] = bx;
}

// The turret stick's warning is mirrored; the feedback fades by 0.1 a drawn frame while above 0.
void hud_control::DrawStick(Control control)
{
    FILE_NAMES(global);
    draw_self();
    if (control == Control::FlightStick) {
        if (global.EDGE_WARNING_LEFT) draw_sprite_ext(spr_Warning_Highlight, image_index, x, y, 1, 1, 0, c_white, 1);
        if (global.Touch_Alpha_Left > 0) {
            draw_sprite_ext(spr_Thumb_Highlight, image_index, global.TOUCH_LEFT_X, global.TOUCH_LEFT_Y, 1, 1, 0, c_white,
                            global.Touch_Alpha_Left);
            global.Touch_Alpha_Left -= 0.1;
        }
    } else {
        if (global.EDGE_WARNING_RIGHT) draw_sprite_ext(spr_Warning_Highlight, image_index, x, y, -1, 1, 0, c_white, 1);
        if (global.Touch_Alpha_Right > 0) {
            draw_sprite_ext(spr_Thumb_Highlight, image_index, global.TOUCH_RIGHT_X, global.TOUCH_RIGHT_Y, 1, 1, 0,
                            c_white, global.Touch_Alpha_Right);
            global.Touch_Alpha_Right -= 0.1;
        }
    }
}
