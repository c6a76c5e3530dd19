// The asteroid emitter: an invisible point at a room's edge that launches an asteroid into the room every
// spawn_Limit steps, in a fan around its direction, some of them medium ones.
#include "game/kit/Kit.h"

VARIABLES(big_Rock, emitter_Arc, emitter_Direction, my_parent, new_rock, rock_size, spawn_Count, spawn_Limit,
          thrust_Force, xt, yt);

EVENT(obj_Asteroid_Emitter, Create)
{
    spawn_Count = 0;
    spawn_Limit = 50;
    emitter_Direction = 0;
    emitter_Arc = 0;
    big_Rock = 0;
}

EVENT(obj_Asteroid_Emitter, Room_Start) { alarm[0] = 10; }

EVENT(obj_Asteroid_Emitter, Alarm, 0)
{
    if (big_Rock > 0.5)
        rock_size = irandom(big_Rock);
    else
        rock_size = 0;
    if (rock_size == big_Rock && big_Rock != 0)
        new_rock = instance_create(x, y, obj_Medium_Asteroid);
    else
        new_rock = instance_create(x, y, obj_Little_Asteroid);
    of(new_rock)[my_parent] = id;
    WITH(new_rock)
    {
        Value direction_ = other.emitter_Direction + irandom(other.emitter_Arc) - other.emitter_Arc / 2;
        xt = lengthdir_x(thrust_Force, direction_);
        yt = lengthdir_y(thrust_Force, direction_);
        physics_apply_local_force(x, y, xt, yt);
    }
    alarm[0] = spawn_Limit;
}

EVENT(obj_Asteroid_Emitter, Step) {}
