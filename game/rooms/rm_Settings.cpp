// rm_Settings, the settings screen: view 0 shows the window from the room's top-left corner.
#include "game/kit/Kit.h"

VARIABLES(window_height, window_width);

ROOM_CREATE(rm_Settings)
{
    view_visible[0] = 1;
    view_hview[0] = global.window_height;
    view_wview[0] = global.window_width;
    view_hport[0] = global.window_height;
    view_wport[0] = global.window_width;
    view_enabled = 1;
}
