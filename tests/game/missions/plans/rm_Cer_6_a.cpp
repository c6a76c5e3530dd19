// The marines' ferry (region 9): each carrier the spawn point puts out hooked and carried into one of the
// three stop zones, where the marines set up and the spawn puts out the next.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_6_a)
{
    plan.Expect(rm_Cer_6_a, {{"obj_APC_Complete", 3}});
}
