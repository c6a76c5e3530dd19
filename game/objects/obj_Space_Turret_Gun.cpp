// The space gun turret: the ground turret with a small hit point, little health and two-shot bursts; its
// alarm 0 fires one extra shot when another object sets it.
#include "game/objects/GroundTurret.h"

#include "game/kit/Kit.h"

VARIABLES(burst_num, burst_rate, fire_rate, fire_spread, hit_point, my_health, parent);

EVENT(obj_Space_Turret_Gun, Create)
{
    event_inherited();
    fire_spread = 20;
    if (instance_exists(hit_point)) WITH(hit_point) { instance_destroy(); }
    hit_point = instance_create(x, y, obj_Hit_Point_24);
    of(hit_point)[parent] = id;
    fire_rate = 50;
    burst_rate = 30;
    burst_num = 2;
    my_health = 4;
}

EVENT(obj_Space_Turret_Gun, Alarm, 0) { ground_turret::AimedShot(obj_Ai_Bullet, 100); }
