// The pause screen's list: resume, abandon the mission, options, save and quit.
#include "game/kit/Kit.h"
#include "game/objects/MenuLabels.h"
#include "game/objects/PauseMenuRows.h"

VARIABLES(AM_ON, DEFEND_ZUVAZ, ERROR, GAMEPAD_CONTROLS, PMENU, SUCCESS, back_num, error_msg, parent, player_lost,
          text_from, zuvaz_health);
SCRIPTS(game_pause, save_game);

EVENT(obj_InGame_Menu, Create)
{
    event_inherited();
    // The back input names the resume entry: leaving the pause screen is what it asks for.
    back_num = 0;
}

EVENT(obj_InGame_Menu, User, 15)
{
    text_from = "ingame";
    menu_labels::Give({"Resume", "Abandon mission", "Options", "Save and quit (mission restarts)"});
    event_inherited();
}

// The rows' hit rectangles follow the menu, which the pause screen moves about the view; then the
// framework's input.
EVENT(obj_InGame_Menu, Step)
{
    pause_menu::RowsInView();
    event_inherited();
}

EVENT(obj_InGame_Menu, User, 0)
{
    AM_ON = 0;
    global.PMENU = 0;
    game_pause(global.PMENU);
    of(obj_Pause_Menu)[kit::vars::KIT_FILE::ERROR] = 0;
    of(obj_Pause_Menu)[error_msg] = "";
    if (global.GAMEPAD_CONTROLS == 0) cursor_sprite = spr_green_cursor;
    WITH(obj_Pause_Menu) { event_user(0); }
}

EVENT(obj_InGame_Menu, User, 1)
{
    AM_ON = 0;
    of(obj_Pause_Menu)[kit::vars::KIT_FILE::ERROR] = 0;
    of(obj_Pause_Menu)[error_msg] = "";
    WITH(obj_Objective_Controller)
    {
        player_lost = 1;
        alarm[0] = 2;
        SUCCESS = 0;
    }
    global.PMENU = 0;
    game_pause(0);
}

EVENT(obj_InGame_Menu, User, 2)
{
    Value made = instance_create(x, y, obj_Menu_IG_Options);
    of(made)[parent] = id;
    of(made)[AM_ON] = 1;
    AM_ON = 0;
}

EVENT(obj_InGame_Menu, User, 3)
{
    AM_ON = 0;
    // The control panel's health of the Zuvaz, one point lower: the menu keeps no health of its own to read.
    if (global.DEFEND_ZUVAZ == 1) of(obj_ControlPanel)[zuvaz_health] = Value(of(obj_ControlPanel)[zuvaz_health]) - 1;
    global.DEFEND_ZUVAZ = 0;
    save_game();
    game_end();
}
