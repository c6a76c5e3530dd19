// The gold resource crate: worth 10, counted as a gold crate.
#include "game/kit/Kit.h"

VARIABLES(SILVER, resources);

EVENT(obj_Resource_Crate_Gold, Create)
{
    event_inherited();
    resources = 10;
    SILVER = 0;
}
