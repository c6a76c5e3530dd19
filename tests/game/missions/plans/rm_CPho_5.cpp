// The miners' communications (Mars region 5): a landing on the power dispenser, and the three brain
// comms units destroyed.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_5)
{
    plan.Expect(rm_CPho_5, {{"obj_Brain_Comms", 3}, {"obj_Power_dispenser", 1}});
}
