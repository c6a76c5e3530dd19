// The secure storage's fuel run (region 20): the touch zone by the base, then the five deuterium canisters
// hooked off their fuel dumps across the cave and each carried back to the landing base.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_3_c)
{
    plan.Expect(rm_Cer_3_c, {{"obj_Heavy_Water", 5}, {"obj_Objective_Touch", 1}});
}
