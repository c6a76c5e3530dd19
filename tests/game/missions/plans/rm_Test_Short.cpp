// The debug campaign's test room: its one touch objective, up at the far right, reached by the pilot on its
// own (the buildings on the floor are scenery).
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Test_Short)
{
    plan.Expect(rm_Test_Short, {{"obj_Objective_Touch", 1}});
}
