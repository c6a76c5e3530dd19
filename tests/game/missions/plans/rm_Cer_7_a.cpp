// The space port (region 10): the centurion shot down by its head, which alone takes damage, and the six
// touch zones flown through.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_7_a)
{
    plan.Expect(rm_Cer_7_a, {{"obj_Miner_Centurion", 1}, {"obj_Objective_Touch", 6}});
}
