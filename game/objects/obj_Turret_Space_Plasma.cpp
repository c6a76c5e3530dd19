// The space plasma turret: the ground turret with a small hit point and little health; its alarm 0 fires
// one extra plasma shot when another object sets it.
#include "game/objects/GroundTurret.h"

#include "game/kit/Kit.h"

VARIABLES(fire_spread, hit_point, my_health, parent);

EVENT(obj_Turret_Space_Plasma, Create)
{
    event_inherited();
    fire_spread = 20;
    if (instance_exists(hit_point)) WITH(hit_point) { instance_destroy(); }
    hit_point = instance_create(x, y, obj_Hit_Point_24);
    of(hit_point)[parent] = id;
    my_health = 6;
}

EVENT(obj_Turret_Space_Plasma, Alarm, 0) { ground_turret::AimedShot(obj_Ai_Bullet_Plasma, 100); }
