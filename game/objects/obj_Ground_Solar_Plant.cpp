// The ground solar plant, the miners' headquarters with 60 health and a blue light.
#include "game/kit/Kit.h"

VARIABLES(light_col, my_health);

EVENT(obj_Ground_Solar_Plant, Create)
{
    event_inherited();
    my_health = 60;
    light_col = 3;
}
