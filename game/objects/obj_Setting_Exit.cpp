// The window-size screen's way back to the front end.
#include "game/kit/Kit.h"

VARIABLES(window_height, window_width);

EVENT(obj_Setting_Exit, Create)
{
    x = global.window_width * 0.5;
    y = global.window_height * 0.5;
    y = y + 2 * sprite_get_height(sprite_index);
}

EVENT(obj_Setting_Exit, Mouse, 4) { room_goto(FrontEnd); }
