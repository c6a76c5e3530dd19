// The older large bomb: a small bomb with double damage and a three-times-larger explosion.
#include "game/objects/PlayerBomb.h"

#include "game/kit/Kit.h"

VARIABLES(bullet_damage);

EVENT(obj_Bomb_Large_Old, Create)
{
    event_inherited();
    bullet_damage = 50;
}

EVENT(obj_Bomb_Large_Old, Destroy) { bomb::Burst(3, 32, 32, 0.5); }
