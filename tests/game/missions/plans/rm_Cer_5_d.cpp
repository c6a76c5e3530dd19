// The defence against boarding pods: each pod shot down, on the floor or on its way to the capital ship's
// docks, before it boards.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_5_d)
{
    plan.Expect(rm_Cer_5_d, {{"obj_Boarding_Pod", 9}});
}
