// The supply crate: plain carried cargo that leaves the collect list when it goes, if it was an objective.
#include "game/kit/Kit.h"

VARIABLES(am_objective, hook_point, objective_collect, parent_id, picked_up);

EVENT(obj_Supply_Crate, Create)
{
    event_inherited();
    hook_point = instance_create(x, y - 21, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    of(hook_point)[hook_point] = 21;
    picked_up = 0;
    am_objective = 0;
}

EVENT(obj_Supply_Crate, Begin_Step) { image_blend = c_white; }

EVENT(obj_Supply_Crate, Destroy)
{
    if (am_objective > 0.5) {
        Value list = of(obj_Objective_Controller)[objective_collect];
        ds_list_delete(list, ds_list_find_index(list, id));
    }
}

EVENT(obj_Supply_Crate, Collision_obj_Blockout_Col_Parent, 0) {}
