// The chain link between the hook start and the hook: makes and joins the hook, and takes itself down.
#include "game/kit/Kit.h"

VARIABLES(detach, hook_id, my_health);
SCRIPTS(draw_shadow);

EVENT(obj_Chain, Create)
{
    detach = 0;
    hook_id = instance_create(x, y + 14, obj_Hook);
    physics_joint_revolute_create(id, hook_id, x, y + 7, -20, 20, 1, 0, 0, 0, 0);
    my_health = 0;
}

// Taken down: the hook below follows.
EVENT(obj_Chain, Step)
{
    if (detach) {
        if (instance_exists(hook_id)) of(hook_id)[detach] = 1;
        instance_destroy();
    }
}

EVENT(obj_Chain, Draw)
{
    draw_shadow();
    draw_self();
}
