// The rescue mission card: its picture on the GUI layer above and right of the window's middle for
// 120 steps, then gone.
#include "game/kit/Kit.h"

VARIABLES(window_height, window_width);

EVENT(obj_Rescue, Create) { alarm[0] = 120; }

EVENT(obj_Rescue, Alarm, 0) { action_kill_object(); }

EVENT(obj_Rescue, Draw_GUI) { draw_sprite(spr_Rescue, 0, global.window_width * 0.5 + 150, global.window_height * 0.5 - 120); }
