// The weight: a heavy block with a hook point that the hook never lifts; it only collides.
#include "game/kit/Kit.h"

VARIABLES(hook_point, parent_id);

EVENT(obj_Weight, Create)
{
    hook_point = instance_create(x, y - 21, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    of(hook_point)[hook_point] = 21;
}

EVENT(obj_Weight, Collision_obj_Player, 0) {}
EVENT(obj_Weight, Collision_obj_Base, 0) {}
EVENT(obj_Weight, Collision_obj_Crate, 0) {}
EVENT(obj_Weight, Collision_obj_Hostage, 0) {}
EVENT(obj_Weight, Collision_obj_Rock_Parent, 0) {}
EVENT(obj_Weight, Collision_obj_Blockout_Parent, 0) {}
