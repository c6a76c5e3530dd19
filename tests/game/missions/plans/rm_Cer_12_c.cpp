// The processing plant (region 19): a uranium canister from a dispenser (landed on for each) let down onto
// each of the three reactors.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_c)
{
    plan.Expect(rm_Cer_12_c, {{"obj_Objective_Reactor", 3}});
}
