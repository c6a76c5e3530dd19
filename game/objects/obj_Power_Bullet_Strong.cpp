// The strong power shot: sixteen points of damage.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Power_Bullet_Strong, Create)
{
    event_inherited();
    bullet_damage = 16;
}
