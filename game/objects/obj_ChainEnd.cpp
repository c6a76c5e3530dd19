// A chain head: makes a link (which makes its hook) below itself and passes a take-down on to it.
#include "game/kit/Kit.h"

VARIABLES(chain_id, detach, my_health);
SCRIPTS(draw_shadow);

EVENT(obj_ChainEnd, Create)
{
    detach = 0;
    chain_id = instance_create(x, y + 3, obj_Chain);
    physics_joint_revolute_create(id, chain_id, x, y - 8, -10, 10, 1, 0, 0, 0, 0);
    my_health = 0;
}

EVENT(obj_ChainEnd, Step)
{
    if (detach) {
        if (instance_exists(chain_id)) of(chain_id)[detach] = 1;
        instance_destroy();
    }
}

EVENT(obj_ChainEnd, Draw)
{
    draw_shadow();
    draw_self();
}
