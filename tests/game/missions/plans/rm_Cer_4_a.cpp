// The databank raid (region 5): the hacking base landed on and held still until its hack plays through,
// which opens the databank; the memory chip it puts out carried back to the upper base.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_4_a)
{
    plan.Expect(rm_Cer_4_a, {{"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}});
}
