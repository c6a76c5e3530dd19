// The drones' shot: five points of damage to the ship.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Drone_Bullet, Create)
{
    event_inherited();
    bullet_damage = 5;
}

EVENT(obj_Drone_Bullet, Draw) { draw_self(); }
