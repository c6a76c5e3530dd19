// The heavy-water mission (region 4): two canisters hooked and carried home to the landing base, and the
// two touch zones on the way.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_3_a)
{
    plan.Expect(rm_Cer_3_a, {{"obj_Heavy_Water", 2}, {"obj_Objective_Touch", 2}});
}
