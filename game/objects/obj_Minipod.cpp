// The minipod: a small miner pod firing single, widely scattered shots and never a power shot.
#include "game/kit/Kit.h"

VARIABLES(HAS_POWER_SHOT, burst_num, burst_rate, dead_type, drone_speed, fire_rate, fire_spread, my_health,
          shield_power, skin);

EVENT(obj_Minipod, Create)
{
    event_inherited();
    skin = irandom(7);
    skeleton_skin_set(string(skin));
    my_health = 3;
    shield_power = 6;
    drone_speed = 5;
    dead_type = obj_Minipod_Dead;
    fire_spread = 40;
    fire_rate = 50;
    burst_rate = 10;
    burst_num = 1;
    HAS_POWER_SHOT = 0;
}
