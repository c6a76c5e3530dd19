// The plasma drone: costs the game's health one point each time it touches the ship.
#include "game/kit/Kit.h"

VARIABLES(ai_on, blast, blast_count, blast_damage, blast_fx, blast_fy, fire_range, my_health);

// The drone brain it inherits reads these: it runs with the brain and the guns off, and nothing but a
// bomb or a blast ends it.
EVENT(obj_DronePlasma, Create)
{
    ai_on = 0;
    blast = 0;
    blast_count = 0;
    blast_damage = 0;
    blast_fx = 0;
    blast_fy = 0;
    my_health = 1;
    fire_range = -1;
}

EVENT(obj_DronePlasma, Collision, obj_Player)
{
    action_set_relative(1);
    action_set_health(-1);
    action_set_relative(0);
}
