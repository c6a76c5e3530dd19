// The brain drone of the spawners: a miner pod with six skins of its own, a little more health and drone
// bullets.
#include "game/kit/Kit.h"

VARIABLES(bullet_type, my_health, skin);

EVENT(obj_Brain_Drone_2, Create)
{
    event_inherited();
    bullet_type = 531;
    skin = irandom(5);
    skeleton_skin_set(string(skin));
    my_health = 8;
}
