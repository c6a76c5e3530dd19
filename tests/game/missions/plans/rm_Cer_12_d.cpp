// The eastern mineral reserve (region 21): a power unit from the dispenser (landed on for each) carried into
// the sockets of the three power vaults that are objectives.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_d)
{
    plan.Expect(rm_Cer_12_d, {{"obj_Power_Vault", 3}});
}
