// The memory chip an opened databank drops: objective cargo that only a base accepting all cargo takes.
#include "game/kit/Kit.h"
#include "game/objects/ObjectiveCargo.h"

// Sets up the chip's cargo state and leaves the per-frame work to the shared cargo helpers, one
// before the step and one after it. Create makes a hook point and a queue, and Destroy gives both
// back.
VARIABLES(ACTIVE, ALWAYS_DROP, AM_OBJ, OBJ_CURRENT, am_objective, hook_point, my_health, oh_offest_x,
          oh_offest_y, oh_type, picked_up, primary_target, target);
SCRIPTS(arw_del, obj_del);

FILE_LOCAL_BEGIN
using namespace objective_cargo;
FILE_LOCAL_END;

EVENT(obj_Memory_Collect, Create)
{
    event_inherited();
    ALWAYS_DROP = 0;
    picked_up = 0;
    am_objective = 1;
    MakeHookPoint(21);
    my_health = 0;
    ACTIVE = 0;
    AM_OBJ = 0;
    RestHere();
    primary_target = noone;
    OBJ_CURRENT = 1;
    target = ds_queue_create();
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 2;
}

EVENT(obj_Memory_Collect, Begin_Step) { BeginStep(); }

EVENT(obj_Memory_Collect, End_Step)
{
    if (am_objective) PickUpAndRelease();
}

EVENT(obj_Memory_Collect, Destroy)
{
    // AM_OBJ starts at 0, so this runs only if it has been set since Create.
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    // A ds_queue is not freed with its instance, so it must be destroyed here.
    ds_queue_destroy(target);
}

EVENT(obj_Memory_Collect, Collision_obj_Ai_Parent, 0) {}
EVENT(obj_Memory_Collect, Collision_obj_Player, 0) {}
