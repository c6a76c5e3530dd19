// The touch objective: an invisible zone, in both objective lists, done when the player's ship touches it.
#include "game/kit/Kit.h"

VARIABLES(CAN_TRIGGER, oh_offest_x, oh_offest_y, oh_type, primary, primary_objective);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Objective_Touch, Create)
{
    CAN_TRIGGER = 1;
    obj_add(id);
    arw_add(id);
    primary = noone;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
}

EVENT(obj_Objective_Touch, Alarm, 10)
{
    CAN_TRIGGER = 1;
    arw_add(id);
}

EVENT(obj_Objective_Touch, Step)
{
    if (!CAN_TRIGGER) return;
    if (collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Player, false, true) != noone) {
        CAN_TRIGGER = 0;
        obj_del(id);
        arw_del(id);
        if (primary != noone) global.primary_objective = primary;
    }
}

EVENT(obj_Objective_Touch, Room_Start)
{
    if (!CAN_TRIGGER) arw_del(id);
}
