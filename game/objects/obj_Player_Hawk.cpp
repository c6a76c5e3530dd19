// The Hawk: a strong engine.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse, thrust_strength);

EVENT(obj_Player_Hawk, Create)
{
    event_inherited();
    thrust_strength = 290;
    strafe_impulse = 130;
}
