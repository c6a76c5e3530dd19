// The fleet-reserve raid (region 8): the three Command Centres shot down on the way down from the landing
// base.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_4_b)
{
    plan.Expect(rm_Cer_4_b, {{"obj_Objective_Miners_HQ", 3}});
}
