// The deuterium refinery (region 7): the two barrels of heavy water lifted on the hook and carried to the
// drop-off that takes them.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_3_b)
{
    plan.Expect(rm_Cer_3_b, {{"obj_Heavy_Water", 2}});
}
