// The silent objective: the touch zone in the objective list only, with no arrow.
#include "game/kit/Kit.h"

VARIABLES(CAN_TRIGGER, primary, primary_objective);
SCRIPTS(obj_add, obj_del);

EVENT(obj_Objective_Silent, Create)
{
    CAN_TRIGGER = 1;
    obj_add(id);
    primary = noone;
}

EVENT(obj_Objective_Silent, Step)
{
    if (!CAN_TRIGGER) return;
    if (collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Player, false, true) != noone) {
        CAN_TRIGGER = 0;
        obj_del(id);
        if (primary != noone) global.primary_objective = primary;
    }
}
