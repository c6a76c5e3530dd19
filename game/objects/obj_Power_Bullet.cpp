// The power shot: eight points of damage, and it keeps its launch angle for its whole flight.
#include "game/objects/EnemyShot.h"

#include "game/kit/Kit.h"

VARIABLES(bullet_damage, rot);

EVENT(obj_Power_Bullet, Create)
{
    event_inherited();
    bullet_damage = 8;
    rot = phy_rotation;
}

EVENT(obj_Power_Bullet, Step)
{
    phy_rotation = rot;
    enemy_shot::Follow();
}

EVENT(obj_Power_Bullet, Collision, obj_Player) { event_inherited(); }
EVENT(obj_Power_Bullet, Destroy) { enemy_shot::End(); }
EVENT(obj_Power_Bullet, Draw) { draw_self(); }
