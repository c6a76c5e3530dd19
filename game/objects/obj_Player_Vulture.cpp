// The Vulture: the plain engine and weak strafe kicks.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse);

EVENT(obj_Player_Vulture, Create)
{
    event_inherited();
    strafe_impulse = 60;
}
