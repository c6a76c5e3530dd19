// The dead weight: dense ballast the hook can lift and any base takes.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, hook_point, parent_id, picked_up);
SCRIPTS(draw_shadow);

EVENT(obj_Dead_Weight, Create)
{
    event_inherited();
    picked_up = 0;
    AM_OBJ = 0;
    hook_point = instance_create(x, y - 21, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    of(hook_point)[hook_point] = 21;
}

EVENT(obj_Dead_Weight, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Dead_Weight, Collision_obj_Ai_Parent, 0) {}
EVENT(obj_Dead_Weight, Collision_obj_Player, 0) {}
EVENT(obj_Dead_Weight, Collision_obj_Blockout_Col_Parent, 0) {}
