// The Griffin: the plain engine and weak strafe kicks.
#include "game/kit/Kit.h"

VARIABLES(strafe_impulse);

EVENT(obj_Player_Griffin, Create)
{
    event_inherited();
    strafe_impulse = 60;
}
