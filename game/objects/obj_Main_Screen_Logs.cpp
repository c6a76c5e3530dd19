// The hangar's logs panel: slides on when asked, off at a click on its close area, and gives the hangar's
// main screen the focus back once it has gone.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, MAIN_SCREEN_ON, OFF, ON, STATE, cl_x1, cl_x2, cl_y1, cl_y2);

EVENT(obj_Main_Screen_Logs, Create)
{
    OFF = 0;
    ON = 1;
    STATE = OFF;
    AM_ON = 0;
    cl_x1 = 88;
    cl_y1 = 504;
    cl_x2 = 232;
    cl_y2 = 600;
}

EVENT(obj_Main_Screen_Logs, User, 0) { STATE = ON; }

EVENT(obj_Main_Screen_Logs, User, 1) { STATE = OFF; }

EVENT(obj_Main_Screen_Logs, Step)
{
    if (!(AM_ON > 0.5)) return;
    if (mouse_check_button_pressed(mb_left) && point_in_rectangle(mouse_x, mouse_y, cl_x1, cl_y1, cl_x2, cl_y2)) {
        event_user(1);
        AM_ON = 0;
    }
}

EVENT(obj_Main_Screen_Logs, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool on = STATE == ON;
    if (ended == "idle_off") {
        skeleton_animation_set(on ? "on" : "idle_off");
    } else if (ended == "on") {
        skeleton_animation_set(on ? "idle_on" : "off");
        AM_ON = 1;
    } else if (ended == "idle_on") {
        skeleton_animation_set(on ? "idle_on" : "off");
    } else if (ended == "off") {
        skeleton_animation_set(on ? "on" : "idle_off");
        global.MAIN_SCREEN_ON = 1;
    }
}
