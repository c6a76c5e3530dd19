// A piece of enemy shrapnel: hurts only the player ship it passes through, and ends when its alarm runs out.
#include "game/kit/Kit.h"

VARIABLES(IS_PLAYER_BULLET, bullet_damage, bullet_speed, damage, damage_step, start_rot, vec_x, vec_y);

EVENT(obj_Ai_Bomb_Shrapnel, Create)
{
    phy_bullet = 1;
    alarm[0] = 6;
    bullet_damage = 2;
    damage_step = 1;
    start_rot = 0;
    vec_x = 0;
    vec_y = 0;
    IS_PLAYER_BULLET = 1;
    bullet_speed = 3;
}

EVENT(obj_Ai_Bomb_Shrapnel, Alarm, 0) { instance_destroy(); }
EVENT(obj_Ai_Bomb_Shrapnel, Step) {}
EVENT(obj_Ai_Bomb_Shrapnel, Collision, obj_Player) { other.damage += bullet_damage; }
