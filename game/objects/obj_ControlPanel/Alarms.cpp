// The mission controller's one-off alarms of a mission room: the rocks into the AI path grid, the retry
// buttons, and the two empty ones.
#include "game/kit/Kit.h"

VARIABLES(but_no, but_yes, path_grid, retry, screen_centre_x, screen_centre_y);

EVENT(obj_ControlPanel, Alarm, 0) { mp_grid_add_instances(global.path_grid, obj_Rock_Parent, false); }

// Both buttons take the yes-sprite's size: its height spaces them apart, its width lowers them.
EVENT(obj_ControlPanel, Alarm, 1)
{
    retry = 1;
    Value w = sprite_get_width(spr_RetryYes);
    Value h = sprite_get_height(spr_RetryYes);
    but_yes = instance_create(global.screen_centre_x - h * 1.5, global.screen_centre_y + w * 0.5, obj_Retry_Yes);
    but_no = instance_create(global.screen_centre_x + h * 1.5, global.screen_centre_y + w * 0.5, obj_Retry_No);
}

EVENT(obj_ControlPanel, Alarm, 10) {}

EVENT(obj_ControlPanel, Alarm, 11) {}
