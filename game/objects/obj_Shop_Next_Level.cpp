// The shop room's one button: it stands in the middle of the layout, and a click goes to the front end.
#include "game/kit/Kit.h"

VARIABLES(window_height, window_width);

EVENT(obj_Shop_Next_Level, Create)
{
    x = global.window_width * 0.5;
    y = global.window_height * 0.5;
}

EVENT(obj_Shop_Next_Level, Mouse, 4) { room_goto(3); }
