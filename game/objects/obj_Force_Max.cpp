// The window-size choice of 1280 x 800.
#include "game/kit/Kit.h"

// Sits just below the window's centre; a click stores the size, then restarts the room so that
// Create places it anew.
VARIABLES(resolution_set, window_height, window_width);

EVENT(obj_Force_Max, Create)
{
    x = global.window_width * 0.5;
    y = global.window_height * 0.5;
    y = y + 0.6 * sprite_get_height(sprite_index);
}

EVENT(obj_Force_Max, Mouse, 4)
{
    global.window_width = 1280;
    global.window_height = 800;
    of(obj_Player_Info)[resolution_set] = 1;
    room_restart();
}
