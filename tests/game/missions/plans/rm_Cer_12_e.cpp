// The western mineral reserve (region 22): the uranium dispenser landed on, and a power unit from the power
// dispenser (landed on for each) carried into each of the two powered drills' sockets.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_e)
{
    plan.Expect(rm_Cer_12_e, {{"obj_Objective_Uranium_Dispenser", 1}, {"obj_Powered_Drill", 2}});
}
