// The miners' settlement (Mars region 3): its four headquarters destroyed. Two stand on the upper floors
// under the sky; the other two in the lower chamber, behind the piston door the power node in the lower
// west hall holds shut: the node shot first (down the west shaft), then the headquarters.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_3)
{
    const double node = 120740;
    plan.Expect(rm_CPho_3, {{"obj_Objective_Miners_HQ", 4}});
    plan.In(rm_CPho_3).Then(Destroy(node));
}
