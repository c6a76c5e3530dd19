// The deuterium refinery (region 7): down the mine from the home base, past the drills and through the
// tight tunnel to the second canister's gallery and the vault's below it; the power node there shot, so
// that the piston on its clock stays open, a power unit from the dispenser beyond it carried into the vault,
// which opens the door over the vault's gallery to the first canister; then the two barrels of heavy water
// lifted on the hook and carried up to the home base.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_3_b)
{
    plan.Expect(rm_Cer_3_b, {{"obj_Heavy_Water", 2}});
    auto powered = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    plan.In(rm_Cer_3_b)
        .Then(Destroy(113854))
        .Then(Feed(114037, powered(114037)))
        .Then(WaitUntil("the door over the vault's gallery open", [] { return DoorOpen(113905); }));
}
