// The sensor square that rides above a piece of cargo so the hook start knows where to let the chain down.
#include "game/kit/Kit.h"

VARIABLES(hook_point, my_health, parent_id);

EVENT(obj_HookPoint, Create)
{
    parent_id = 0;
    hook_point = 0;
    my_health = 0;
}

// Put back above the cargo after the physics has moved it; gone with its cargo.
EVENT(obj_HookPoint, End_Step)
{
    if (instance_exists(parent_id)) {
        phy_position_x = of(parent_id)[x];
        phy_position_y = of(parent_id)[y] - hook_point;
    } else {
        instance_destroy();
    }
}
