// The brain drone spawner: the mine spawner releasing brain drones.
#include "game/kit/Kit.h"

VARIABLES(spawn_type);

EVENT(obj_Drone_Spawn_2, Create)
{
    event_inherited();
    spawn_type = 442;
}
