// The cannon shell: six points of damage.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Ai_Bullet_Cannon, Create)
{
    event_inherited();
    bullet_damage = 6;
}

EVENT(obj_Ai_Bullet_Cannon, Draw) { draw_self(); }
