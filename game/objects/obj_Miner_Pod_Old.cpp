// The old miner pod: a hit point of its own whose damage it takes over every End Step.
#include "game/kit/Kit.h"

VARIABLES(child_damage, hit_point, my_damage, parent);

EVENT(obj_Miner_Pod_Old, Create)
{
    my_damage = 0;
    child_damage = 0;
    hit_point = instance_create(x, y, obj_Hit_Point_32);
    of(hit_point)[parent] = id;
}

EVENT(obj_Miner_Pod_Old, End_Step)
{
    my_damage = child_damage;
    child_damage = 0;
}
