// What a destroyed drone factory leaves: an inert, invisible marker that switches off the parent's brain
// and waypoint handling.
#include "game/kit/Kit.h"

VARIABLES(my_damage, my_health);

EVENT(obj_Drone_Spawn_Dead, Create)
{
    my_health = 18;
    my_damage = 0;
}

EVENT(obj_Drone_Spawn_Dead, Destroy) {}
EVENT(obj_Drone_Spawn_Dead, Step) {}
EVENT(obj_Drone_Spawn_Dead, Collision, obj_WayPoint) {}
EVENT(obj_Drone_Spawn_Dead, Animation_End) {}
