// The miners' communications (Mars region 5): a landing on the power dispenser, and the three brain
// comms units destroyed. The third stands in the south-east complex behind the retractable door that
// the power node in the cave before it holds shut: the node shot first, then the objectives.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_5)
{
    const double node = 121565;
    plan.Expect(rm_CPho_5, {{"obj_Brain_Comms", 3}, {"obj_Power_dispenser", 1}});
    plan.In(rm_CPho_5).Then(Destroy(node));
}
