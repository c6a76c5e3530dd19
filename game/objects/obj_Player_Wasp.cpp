// The Wasp: the gunship with the strongest engine.
#include "game/kit/Kit.h"

VARIABLES(thrust_strength);

EVENT(obj_Player_Wasp, Create)
{
    event_inherited();
    thrust_strength = 340;
}
