// The arsenal's power (region 11): the lever by the shielded closet pulled over to drop the emitter's shield
// in front of its vault, the hacking base held until its hack opens the hatch over the closet of the third
// vault; then a power unit from the dispenser (landed on where it looks for a landing) carried into each of
// the three power vaults' sockets, the dispenser landed on again for each.
#include "tests/game/missions/LeverTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_6_c)
{
    const double lever = 109373, emitter = 109372, hackBase = 109385, hatch = 109384;
    plan.Expect(rm_Cer_6_c, {{"obj_Power_Vault", 3}, {"obj_Power_dispenser", 1}});
    plan.In(rm_Cer_6_c)
        .Then(PullLever(lever, -1, "the closet's shield is down", [=] { return Real(Find(emitter), "AM_ON", 1) < 0.5; }))
        .Then(Land(hackBase, [=] { return Real(Find(hatch), "STATE") > 0.5; }));
}
