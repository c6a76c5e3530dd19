// The red resource crate: worth 10, counted as a silver crate.
#include "game/kit/Kit.h"

VARIABLES(resources);

EVENT(obj_Resource_Crate_Red, Create)
{
    event_inherited();
    resources = 10;
}
