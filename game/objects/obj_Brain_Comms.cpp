// The brain comms mast, the miners' headquarters with 80 health and a blue light.
#include "game/kit/Kit.h"

VARIABLES(light_col, my_health);

EVENT(obj_Brain_Comms, Create)
{
    event_inherited();
    my_health = 80;
    light_col = 3;
}
