// The window-size choice of 800 x 480.
#include "game/kit/Kit.h"

// Centres itself, then moves up by 0.6 of its sprite's height; a click stores the size and
// restarts the room, so Create runs again.
VARIABLES(resolution_set, window_height, window_width);

EVENT(obj_Setting_Original, Create)
{
    x = global.window_width * 0.5;
    y = global.window_height * 0.5;
    y = y + -0.6 * sprite_get_height(sprite_index);
}

EVENT(obj_Setting_Original, Mouse, 4)
{
    global.window_width = 800;
    global.window_height = 480;
    of(obj_Player_Info)[resolution_set] = 1;
    room_restart();
}
