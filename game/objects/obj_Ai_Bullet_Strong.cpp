// The strong enemy bullet: the ordinary one with five points of damage.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Ai_Bullet_Strong, Create)
{
    event_inherited();
    bullet_damage = 5;
}

EVENT(obj_Ai_Bullet_Strong, Draw) { draw_self(); }
