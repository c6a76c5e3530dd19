// The deuterium refinery (region 7): down the mine from the home base, past the drills and through the
// tight tunnel to the second canister's gallery and the vault's below it; the power node there shot, so
// that the piston on its clock stays open; the second canister, in reach already, carried up to the home
// base first (the puzzle after it takes about as long as the sitting lets the ship go without a canister
// home); then a power unit from the dispenser beyond the piston carried into the vault, which opens the door
// over the vault's gallery to the first canister, and that one carried home.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_3_b)
{
    plan.Expect(rm_Cer_3_b, {{"obj_Heavy_Water", 2}});
    auto powered = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    plan.In(rm_Cer_3_b)
        .Then(Destroy(113854))
        .Then(Carry(113860))
        .Then(Feed(114037, powered(114037)))
        .Then(WaitUntil("the door over the vault's gallery open", [] { return DoorOpen(113905); }));
}
