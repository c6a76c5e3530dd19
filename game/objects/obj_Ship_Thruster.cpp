// A ship's engine nozzle of the scenery: puffs exhaust from two small areas at its lower edge every step
// while the game runs.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, PAUSED, parsys_below, part_Thrust_Zuvaz, pemitt);

EVENT(obj_Ship_Thruster, Create)
{
    AM_ON = 1;
    pemitt = part_emitter_create(global.parsys_below);
}

EVENT(obj_Ship_Thruster, Step)
{
    if (global.PAUSED) return;
    part_emitter_region(global.parsys_below, pemitt, x + 2, x + 14, y + 28, y + 31, 1, 0);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Thrust_Zuvaz, 4);
    part_emitter_region(global.parsys_below, pemitt, x + 18, x + 30, y + 28, y + 31, 1, 0);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Thrust_Zuvaz, 4);
}

EVENT(obj_Ship_Thruster, Destroy) { part_emitter_destroy(global.parsys_below, pemitt); }
