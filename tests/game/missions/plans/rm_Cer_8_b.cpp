// The storage-facility raid (region 12): the hacking base held until its hack opens the databank, the memory
// chip it puts out carried to a base that takes it, the landing base set down on, and the six touch zones.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_8_b)
{
    plan.Expect(rm_Cer_8_b, {{"obj_Base", 1}, {"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}, {"obj_Objective_Touch", 6}});
}
