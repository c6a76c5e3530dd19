// The Falcon: a stronger engine than the plain ship.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse, thrust_strength);

EVENT(obj_Player_Falcon, Create)
{
    event_inherited();
    thrust_strength = 155;
    strafe_impulse = 130;
}
