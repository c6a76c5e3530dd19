// A piece of the player's shrapnel: an invisible fast sensor that hurts each enemy and the ship it
// passes through, and ends when its alarm runs out.
#include "game/objects/NoNumber.h"

#include "game/kit/Kit.h"

VARIABLES(IS_PLAYER_BULLET, bullet_damage, bullet_speed, damage, damage_step, my_damage, start_rot, vec_x, vec_y);

EVENT(obj_Bomb_Shrapnel, Create)
{
    phy_bullet = 1;
    alarm[0] = 6;
    bullet_damage = 10;
    damage_step = 1;
    start_rot = 0;
    vec_x = 0;
    vec_y = 0;
    IS_PLAYER_BULLET = 1;
    bullet_speed = 3;
}

EVENT(obj_Bomb_Shrapnel, Alarm, 0) { instance_destroy(); }

EVENT(obj_Bomb_Shrapnel, Collision, obj_Ai_Parent)
{
    // An enemy whose damage was never given a value starts from 0.
    if (shot::HoldsNoValue(other.my_damage)) other.my_damage = 0;
    other.my_damage += bullet_damage;
}

EVENT(obj_Bomb_Shrapnel, Collision, obj_Player) { other.damage += bullet_damage; }
