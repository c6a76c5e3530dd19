// rm_Shop, the shop screen: view 0 shows the window from the room's top-left corner, and the objective
// controller stops checking for victory.
#include "game/kit/Kit.h"

VARIABLES(victory_Check, window_height, window_width);

ROOM_CREATE(rm_Shop)
{
    view_visible[0] = 1;
    view_hview[0] = global.window_height;
    view_wview[0] = global.window_width;
    view_hport[0] = global.window_height;
    view_wport[0] = global.window_width;
    view_enabled = 1;
    of(obj_Objective_Controller)[victory_Check] = 0;
}
