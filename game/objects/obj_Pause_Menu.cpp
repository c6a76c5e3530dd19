// The pause menu's frame: while the menu is open it dims the screen, shows the panel with the mission tip
// (or an error line) and keeps the in-game button menu on it; it measures how long each resumed pause took.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, CLOSE_STATE_SET, ERROR, FULLSCREEN, PMENU, P_MENU_ON, current_tip, error_msg, fnt_col_green,
          menu_sprite_x, menu_sprite_y, mission_tip, pause_menu, pause_start_time, pause_stop_time, pause_time,
          t_sep, tip_width, tip_x, tip_y);

EVENT(obj_Pause_Menu, Create)
{
    menu_sprite_x = window_get_width() * 0.5 - sprite_width * 0.5;
    menu_sprite_y = window_get_height() * 0.5 - sprite_height * 0.5;
    tip_x = 15;
    tip_y = 290;
    tip_width = 480;
    kit::vars::KIT_FILE::ERROR = 0;
    error_msg = "";
    CLOSE_STATE_SET = 0;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    current_tip = 0;
    pause_menu = instance_create(view_xview[0] + 100, view_yview[0] + 100, obj_InGame_Menu);
    pause_start_time = 0;
    pause_stop_time = 0;
    // Armed, as a closed menu is: the pause key may open the menu before its first Step has run.
    P_MENU_ON = 1;
    mission_tip = "";
    t_sep = 0;
}

EVENT(obj_Pause_Menu, Step)
{
    if (global.PMENU) {
        if (P_MENU_ON) {
            visible = true;
            of(pause_menu)[AM_ON] = 1;
            P_MENU_ON = 0;
            Value tips = of(obj_Objective_Controller)[mission_tip];
            if (kit::vars::KIT_FILE::ERROR)
                mission_tip = "ERROR: " + error_msg;
            else if (current_tip < array_length_1d(tips))
                mission_tip = "MISSION: " + Value(tips[current_tip]);
            else
                mission_tip = "MISSION COMPLETE!";
            if (!CLOSE_STATE_SET) {
                CLOSE_STATE_SET = 1;
                cursor_sprite = -4;
            }
            pause_start_time = current_time;
        }
    } else {
        visible = false;
        CLOSE_STATE_SET = 0;
        P_MENU_ON = 1;
    }
    x = view_xview[0] + menu_sprite_x;
    y = view_yview[0] + menu_sprite_y;
    if (global.FULLSCREEN > 0.5) { // a comparison: the setting may not be loaded yet
        x -= 320;
        y -= 180;
    }
    of(pause_menu)[x] = x + 100;
    of(pause_menu)[y] = y + 52;
}

// The in-game menu's resume: the pause's length goes into the mission controller's paused time.
EVENT(obj_Pause_Menu, User, 0)
{
    pause_stop_time = current_time;
    of(obj_ControlPanel)[pause_time] += pause_stop_time - pause_start_time;
}

EVENT(obj_Pause_Menu, Draw) {}

EVENT(obj_Pause_Menu, Draw_End)
{
    draw_set_alpha(0.5);
    draw_set_colour(0);
    draw_rectangle(x - 640, y - 426, x + 1152, y + 806, false);
    draw_set_alpha(1);
    draw_sprite(sprite_index, 0, x, y);
    draw_set_font(fnt_Start_Console_PC);
    draw_set_colour(fnt_col_green);
    t_sep = string_height("G");
    draw_text_ext(x + tip_x + 5, y + tip_y, mission_tip, t_sep, tip_width);
}
