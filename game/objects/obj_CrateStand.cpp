// The crate stand: a static platform for the resource crates, marked by a blinking yellow light.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_CrateStand, Create)
{
    event_inherited();
    instance_create(x - 29, y - 24, obj_Blink_Yellow);
}
