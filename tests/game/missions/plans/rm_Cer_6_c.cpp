// The arsenal's power (region 11): a power unit from the dispenser (landed on where it looks for a landing)
// carried into each of the three power vaults' sockets, the dispenser landed on again for each.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_6_c)
{
    plan.Expect(rm_Cer_6_c, {{"obj_Power_Vault", 3}, {"obj_Power_dispenser", 1}});
}
