// The lever's base: holds the lever on a pin, free to swing 20 degrees either way, and tips it at room
// start to the side its START_ON picks.
#include "game/kit/Kit.h"

VARIABLES(START_ON, lever, player_Damage);

EVENT(obj_Lever_Base, Create)
{
    player_Damage = 0;
    lever = instance_create(x, y - 70, obj_Lever_Switch);
    physics_joint_revolute_create(id, lever, x, y, -20, 20, 1, 0, 0, 1, 0);
    START_ON = 0;
}

EVENT(obj_Lever_Base, Room_Start)
{
    WITH(lever)
    {
        if (other.START_ON)
            physics_apply_impulse(x, y, 10, 0);
        else
            physics_apply_impulse(x, y, -10, 0);
    }
}
