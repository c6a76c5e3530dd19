// The Hornet: a stronger engine than the plain ship.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse, thrust_strength);

EVENT(obj_Player_Hornet, Create)
{
    event_inherited();
    thrust_strength = 190;
    strafe_impulse = 130;
}
