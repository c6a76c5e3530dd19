// The return-to-base mission card: its picture on the GUI layer above and right of the window's middle for
// 90 steps, then gone.
#include "game/kit/Kit.h"

VARIABLES(window_height, window_width);

EVENT(obj_ReturnBase, Create) { alarm[0] = 90; }

EVENT(obj_ReturnBase, Alarm, 0) { action_kill_object(); }

EVENT(obj_ReturnBase, Draw_GUI) { draw_sprite(spr_ReturnBase, 0, global.window_width * 0.5 + 150, global.window_height * 0.5 - 120); }
