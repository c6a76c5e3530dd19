// The Mars weapon test (region 2): the practice targets of both ranges shot, then the touch zone at the
// second range's far end.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Mar_2_a)
{
    plan.Expect(rm_Mar_2_a, {{"obj_Target", 11}, {"obj_Objective_Touch", 1}});
    plan.Expect(rm_Mar_2_b, {{"obj_Target", 2}});
}
