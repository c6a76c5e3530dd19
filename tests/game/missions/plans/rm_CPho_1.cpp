// The marine escort under the capital ship (Mars region 1): the generator over the guard post shot (its
// barrier falls across the carrier's road), then the objectives: the carrier carried down to the drop-off
// on the road, from where it drives to the stop zone, and a power unit from the dispenser set in the vault.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_1)
{
    plan.Expect(rm_CPho_1, {{"obj_APC_Complete", 1}, {"obj_APC_Drop_Off", 1}, {"obj_Marine_APC", 1}, {"obj_Power_Vault", 1}});
    plan.In(rm_CPho_1).Then(Destroy(120121));
}
