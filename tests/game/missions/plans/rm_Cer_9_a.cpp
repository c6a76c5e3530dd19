// The first Ceres strike (region 3): four armoured targets, each opening the doors to the next, then back
// to the home base under the counter-attack.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_9_a)
{
    plan.Expect(rm_Cer_9_a, {{"obj_Target_Armoured", 4}, {"obj_Base", 1}});
}
