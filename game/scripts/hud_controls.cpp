// The HUD's controls: its on-screen buttons as a group, a grid of button alphas, the connected game
// pads and the mouse cursor sprite.
#include "game/kit/Kit.h"

VARIABLES(GAMEPAD_CONTROLS, control_panel, g_pad_list, hud_Bomb_ON, hud_Fire_ON, hud_Hover_ON,
          hud_Thumb_Inner_ON, hud_Thumb_ON, tx, ty);

SCRIPT(hud_buttons_set_state)
{
    Value panel = global.control_panel;
    of(panel)[hud_Thumb_ON] = argument[0];
    of(panel)[hud_Thumb_Inner_ON] = argument[0];
    of(panel)[hud_Bomb_ON] = argument[0];
    of(panel)[hud_Fire_ON] = argument[0];
    of(panel)[hud_Hover_ON] = argument[0];
}

SCRIPT(hud_thumb_alpha)
{
    Value grid;
    for (tx = 0; tx < argument[0]; tx += 1)
        for (ty = 0; ty < argument[0]; ty += 1) grid[tx][ty] = 0.1;
    grid[argument[1]][argument[2]] = 1;
    RETURN(grid);
}

SCRIPT(check_game_pad) { global.g_pad_list[argument[0]] = gamepad_is_connected(argument[0]) ? 1 : 0; }

SCRIPT(set_cursor)
{
    if (global.GAMEPAD_CONTROLS > 0.5)
        cursor_sprite = -4;
    else if (os_type == 0)
        cursor_sprite = spr_Cursor;
}
