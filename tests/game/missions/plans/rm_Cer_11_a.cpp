// The observation-network assault (region 6): the three observation posts shot down and the two touch
// points the room places flown into.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_11_a)
{
    plan.Expect(rm_Cer_11_a, {{"obj_Objective_Observation_Post", 3}, {"obj_Objective_Touch", 2}});
}
