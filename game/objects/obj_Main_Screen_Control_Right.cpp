// The hangar's right wall: the launch button, which saves the ship set-up and the tutorial state, pays
// the mission's cost, switches the mission HUD on and goes to the mission the campaign map selected.
#include "game/kit/Kit.h"

VARIABLES(CAMPAIGN_START, GAMEPAD_CONTROLS, GIVE_REPORT, HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET,
          HUD_CREATE, MAIN_SCREEN_ON, MISSION_REPLAY, TUTORIAL_ACTIVE, ex_x1, ex_x2, ex_y1, ex_y2, resource_cost,
          resource_points, selected_mission, start_time);
SCRIPTS(save_ship_setup, save_tutorial_state);

FILE_LOCAL_BEGIN
void Launch()
{
    save_ship_setup();
    of(obj_ControlPanel)[resource_points] = Value(of(obj_ControlPanel)[resource_points]) - of(obj_ControlPanel)[resource_cost];
    of(obj_ControlPanel)[start_time] = 0;
    global.HUD_CREATE = 1;
    global.HC_TURRET = 1;
    global.HC_FLIGHT = 1;
    global.HC_MENU = 1;
    global.HC_LIVE = 1;
    global.HC_GUNSWITCH = 1;
    global.CAMPAIGN_START = 0;
    global.GIVE_REPORT = global.MISSION_REPLAY > 0.5 ? 0 : 1;
    save_tutorial_state();
    room_goto(of(obj_Objective_Controller)[selected_mission]);
}
FILE_LOCAL_END;

EVENT(obj_Main_Screen_Control_Right, Create)
{
    ex_x1 = 1000;
    ex_y1 = 625;
    ex_x2 = 1273;
    ex_y2 = 720;
    if (global.GAMEPAD_CONTROLS > 0.5) sprite_index = spr_Main_Screen_Control_Right_GP;
}

EVENT(obj_Main_Screen_Control_Right, Step)
{
    if (!(global.MAIN_SCREEN_ON > 0.5)) return;
    if (global.GAMEPAD_CONTROLS > 0.5 && !(global.TUTORIAL_ACTIVE > 0.5) && gamepad_button_check_pressed(0, gp_face1)) Launch();
    if (mouse_check_button_pressed(mb_left) && point_in_rectangle(mouse_x, mouse_y, ex_x1, ex_y1, ex_x2, ex_y2)) Launch();
}

EVENT(obj_Main_Screen_Control_Right, Draw)
{
    image_blend = global.MAIN_SCREEN_ON > 0.5 ? Value(c_white) : Value(make_colour_rgb(64, 64, 64));
    draw_self();
}
