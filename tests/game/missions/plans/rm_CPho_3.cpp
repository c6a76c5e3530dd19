// The miners' settlement (Mars region 3): its four headquarters destroyed.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_3)
{
    plan.Expect(rm_CPho_3, {{"obj_Objective_Miners_HQ", 4}});
}
