// Pauses or resumes the world: the four effect particle systems and the physics world.
#include "game/kit/Kit.h"

VARIABLES(PAUSED, parsys_above, parsys_below, parsys_deep, parsys_high);

SCRIPT(game_pause)
{
    global.PAUSED = argument[0];
    Value update = !(argument[0] > 0.5);
    part_system_automatic_update(global.parsys_below, update);
    part_system_automatic_update(global.parsys_above, update);
    part_system_automatic_update(global.parsys_high, update);
    part_system_automatic_update(global.parsys_deep, update);
    physics_pause_enable(argument[0]);
}
