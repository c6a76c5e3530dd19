// The guard post: blocks the way with a barrier body at its position until a trigger removes it.
#include "game/kit/Kit.h"

VARIABLES(barrier);

EVENT(obj_objective_guard_post_non_phy, Create) { barrier = instance_create(x, y, obj_objective_guard_post_barrier); }

EVENT(obj_objective_guard_post_non_phy, Alarm, 10)
{
    WITH(barrier) { instance_destroy(); }
}
