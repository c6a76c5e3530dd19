// The shipyard raid (region 13): the hacking base held until its hack opens the databank, and the memory
// chip it puts out carried to the chip store and held in its slot.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_8_a)
{
    plan.Expect(rm_Cer_8_a, {{"obj_Chip_Store", 1}, {"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}});
}
