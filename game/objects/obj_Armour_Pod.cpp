// The armour pod: a slow, tough miner pod firing the strong bullet and the strong power bullet.
#include "game/kit/Kit.h"

VARIABLES(bullet_type, dead_type, drone_speed, my_health, power_bullet, power_charge_sprite, shield_power, skin);

EVENT(obj_Armour_Pod, Create)
{
    event_inherited();
    skin = irandom(7);
    skeleton_skin_set(string(skin));
    my_health = 18;
    shield_power = 10;
    drone_speed = 4;
    dead_type = obj_Armoured_Pod_Dead;
    bullet_type = obj_Ai_Bullet_Strong;
    power_bullet = obj_Power_Bullet_Strong;
    power_charge_sprite = spr_Power_Charge_Strong;
}
