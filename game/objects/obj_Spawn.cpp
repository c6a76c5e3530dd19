// A spawn point: makes itself the current one when made, at room start when it is the start point, and
// when a trigger switches it on.
#include "game/kit/Kit.h"

VARIABLES(START_SPAWN, spawn_Point, start_rotation);

EVENT(obj_Spawn, Create)
{
    of(obj_Objective_Controller)[spawn_Point] = id;
    start_rotation = 0;
    START_SPAWN = 0;
}

EVENT(obj_Spawn, Room_Start)
{
    if (START_SPAWN > 0.5) of(obj_Objective_Controller)[spawn_Point] = id;
}

EVENT(obj_Spawn, Alarm, 10) { of(obj_Objective_Controller)[spawn_Point] = id; }
