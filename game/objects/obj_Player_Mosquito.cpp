// The Mosquito: a strong engine and the hardest strafe kicks.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse, thrust_strength);

EVENT(obj_Player_Mosquito, Create)
{
    event_inherited();
    thrust_strength = 285;
    strafe_impulse = 140;
}
