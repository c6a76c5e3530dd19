// The carried marine turret: cargo with its hook point above it that no base takes delivery of, drawn
// without the cargo's shadow.
#include "game/kit/Kit.h"

VARIABLES(hook_point, parent_id, picked_up);

// How far above its position the hook point rides.
static constexpr double kHookHeight = 12;

EVENT(obj_Marine_Cannon, Create)
{
    event_inherited();
    hook_point = instance_create(x, y - kHookHeight, obj_HookPoint);
    of(hook_point)[parent_id] = id;
    of(hook_point)[hook_point] = kHookHeight;
    picked_up = 0;
}

EVENT(obj_Marine_Cannon, Draw) { draw_self(); }

EVENT(obj_Marine_Cannon, Collision_obj_Base, 0) {}
