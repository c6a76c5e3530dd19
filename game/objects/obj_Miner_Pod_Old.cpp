// The old miner pod: a hit point of its own whose damage it takes over every End Step; when its health
// runs out it goes off in a medium explosion's light at twice its size and leaves the pods' wreck.
#include "game/kit/Kit.h"

VARIABLES(child_damage, hit_point, light, my_damage, my_health, parent);

EVENT(obj_Miner_Pod_Old, Create)
{
    my_damage = 0;
    child_damage = 0;
    my_health = 7; // the miner pod's
    hit_point = instance_create(x, y, obj_Hit_Point_32);
    of(hit_point)[parent] = id;
}

EVENT(obj_Miner_Pod_Old, End_Step)
{
    my_damage = child_damage;
    child_damage = 0;
    if (my_damage > 0) my_health -= my_damage;
    my_damage = 0;
    if (my_health > 0) return;
    light = instance_create(x, y, obj_Explo_Med_1_Light);
    of(light)[image_xscale] = 2;
    of(light)[image_yscale] = 2;
    instance_create(x, y, obj_Miner_Pod_Dead);
    WITH(hit_point) { instance_destroy(); }
    instance_destroy();
}
