// The ordinary enemy bullet: two points of damage; its sound and trail go with it, and it leaves an impact
// flash.
#include "game/objects/EnemyShot.h"

#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Ai_Bullet, Create)
{
    event_inherited();
    bullet_damage = 2;
}

EVENT(obj_Ai_Bullet, Step) { enemy_shot::Follow(); }
EVENT(obj_Ai_Bullet, Destroy) { enemy_shot::End(); }
EVENT(obj_Ai_Bullet, Draw) { draw_self(); }
