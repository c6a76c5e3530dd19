// The destructible rock wall: a static rock that the weapons of the enemy family break.
#include "game/kit/Kit.h"

VARIABLES(my_damage, my_health);

EVENT(obj_Destrucable_Wall_Rocks, Create)
{
    my_health = 15;
    my_damage = 0;
}

// The death test comes before the damage is taken in, so the wall goes one end step after its health does.
EVENT(obj_Destrucable_Wall_Rocks, End_Step)
{
    if (my_health <= 0) instance_destroy();
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
    }
}
