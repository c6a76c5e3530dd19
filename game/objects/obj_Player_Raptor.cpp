// The Raptor: the plain engine and lighter strafe kicks.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse);

EVENT(obj_Player_Raptor, Create)
{
    event_inherited();
    strafe_impulse = 110;
}
