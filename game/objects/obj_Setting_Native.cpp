// The window-size choice of the current window's size, each side capped at 1280 x 800.
#include "game/kit/Kit.h"

VARIABLES(resolution_set, window_height, window_width);

EVENT(obj_Setting_Native, Create)
{
    x = global.window_width * 0.5;
    y = global.window_height * 0.5;
    y = y + -2 * sprite_get_height(sprite_index);
}

EVENT(obj_Setting_Native, Mouse, 4)
{
    global.window_width = window_get_width();
    global.window_height = window_get_height();
    if (global.window_height > 800) global.window_height = 800;
    if (global.window_width > 1280) global.window_width = 1280;
    of(obj_Player_Info)[resolution_set] = 1;
    room_restart();
}
