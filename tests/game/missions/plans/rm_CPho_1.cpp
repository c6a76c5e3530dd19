// The marine escort under the capital ship (Mars region 1): the generator over the guard post shot (its
// barrier falls across the carrier's road), the carrier carried down to the drop-off on the road, from where
// it drives to the stop zone by itself (carried straight into the stop zone, it would leave the drop-off
// undone), then the objectives: a power unit from the dispenser set in the vault.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_1)
{
    const double generator = 120121, dropOff = 120120, carrier = 120124, stop = 120126;
    plan.Expect(rm_CPho_1, {{"obj_APC_Complete", 1}, {"obj_APC_Drop_Off", 1}, {"obj_Marine_APC", 1}, {"obj_Power_Vault", 1}});
    plan.In(rm_CPho_1)
        .Then(Destroy(generator))
        .Then(Carry(carrier, dropOff))
        .Then(WaitUntil("the carrier at its stop", [=] { return !Listed(stop); }));
}
