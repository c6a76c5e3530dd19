// The hangar's left wall: the exit back to the campaign map (the ship set-up saved first) and the loadout
// button, barred and covered until the campaign grants the loadout computer.
#include "game/kit/Kit.h"

// Turns a pad press or a click inside one of two fixed rectangles into ExitToMap or OpenLoadout.
// OpenLoadout gives up the input focus by clearing global.MAIN_SCREEN_ON, which stops clicks here
// and darkens the wall; the loadout sets it again once its "off" animation ends. LOADOUT_ACCESS
// gates both ways of opening and the red cover alike.
VARIABLES(GAMEPAD_CONTROLS, LOADOUT_ACCESS, MAIN_SCREEN_ON, OFF, ON, STATE, TEXT_ON, TUTORIAL_ACTIVE,
          campaign_current, equip_num, ex_x1, ex_x2, ex_y1, ex_y2, lg_x1, lg_x2, lg_y1, lg_y2, loadout_panel,
          obj_list, ship_Num, ship_data_equip);
SCRIPTS(save_ship_setup);

FILE_LOCAL_BEGIN
void ExitToMap()
{
    save_ship_setup();
    // Drops the fraction towards zero: 1.7 gives 1, -0.5 gives 0. Any result other than 0 or 1
    // leaves the room unchanged, with the set-up already saved.
    Value campaign = floor(of(obj_ControlPanel)[campaign_current]);
    if (Value(of(obj_ControlPanel)[campaign_current]) < 0) campaign = ceil(of(obj_ControlPanel)[campaign_current]);
    if (campaign == 0) room_goto(rm_Camp_Ceres);
    else if (campaign == 1) room_goto(rm_Camp_Mars);
}

void OpenLoadout()
{
    global.MAIN_SCREEN_ON = 0;
    WITH(obj_Loadout) { event_user(0); }
    Value slots = Value(of(obj_Player_Info)[ship_data_equip])[Value(of(obj_Player_Info)[ship_Num])];
    // The panel counts its slots in its own Create, so a ship chosen since then needs the count
    // refreshed. At -4 (no instance) this block runs for nobody.
    WITH(loadout_panel) { equip_num = slots; }
    WITH(obj_list)
    {
        if (STATE == ON) {
            STATE = OFF;
            TEXT_ON = 0;
        }
    }
}
FILE_LOCAL_END;

EVENT(obj_Main_Screen_Control_Left, Create)
{
    ex_x1 = 107;
    ex_y1 = 83;
    ex_x2 = 261;
    ex_y2 = 174;
    lg_x1 = 72;
    lg_y1 = 552;
    lg_x2 = 221;
    lg_y2 = 644;
    obj_list = -4;
    // The placed instance's own code names the room's loadout; without it there is none.
    loadout_panel = -4;
    if (global.GAMEPAD_CONTROLS > 0.5) sprite_index = spr_Main_Screen_Control_Left_GP;
}

EVENT(obj_Main_Screen_Control_Left, Step)
{
    if (global.GAMEPAD_CONTROLS > 0.5 && !(global.TUTORIAL_ACTIVE > 0.5)) {
        if (gamepad_button_check_pressed(0, gp_select)) ExitToMap();
        if (global.LOADOUT_ACCESS > 0.5 && gamepad_button_check_pressed(0, gp_face3)) OpenLoadout();
    }
    if (global.MAIN_SCREEN_ON > 0.5 && mouse_check_button_pressed(mb_left)) {
        if (point_in_rectangle(mouse_x, mouse_y, ex_x1, ex_y1, ex_x2, ex_y2)) ExitToMap();
        if (global.LOADOUT_ACCESS > 0.5 && point_in_rectangle(mouse_x, mouse_y, lg_x1, lg_y1, lg_x2, lg_y2)) OpenLoadout();
    }
}

EVENT(obj_Main_Screen_Control_Left, Draw)
{
    image_blend = global.MAIN_SCREEN_ON > 0.5 ? Value(c_white) : Value(make_colour_rgb(64, 64, 64));
    draw_self();
    if (!(global.LOADOUT_ACCESS > 0.5)) {
        draw_set_alpha(0.6);
        draw_set_colour(make_colour_rgb(128, 0, 0));
        draw_rectangle(lg_x1, lg_y1, lg_x2, lg_y2, false);
        // Alpha is shared draw state: left at 0.6, it would make later drawing translucent too.
        draw_set_alpha(1);
    }
}
