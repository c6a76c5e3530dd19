// The marine escort under the capital ship (Mars region 1): the generator on the road tunnel's roof shot (the
// guard post's barrier in the tunnel falls across the carrier's road), the carrier carried down to the
// drop-off in the trench, from where it drives into the tunnel by itself (carried straight into the stop zone,
// it would leave the drop-off undone); the blue laser trip in the plateau's shaft flown through, which opens
// the door under it down to the dispenser's cave, and a power unit from the dispenser set in
// the vault, which opens the gate across the tunnel between the guard post and the stop zone.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_1)
{
    const double generator = 120121, dropOff = 120120, carrier = 120124, stop = 120126, caveDoor = 120209, vault = 120192;
    plan.Expect(rm_CPho_1, {{"obj_APC_Complete", 1}, {"obj_APC_Drop_Off", 1}, {"obj_Marine_APC", 1}, {"obj_Power_Vault", 1}});
    plan.In(rm_CPho_1)
        .Then(Destroy(generator))
        .Then(Carry(carrier, dropOff))
        .Then(FlyTo({1280, 1600}, 24))
        .Then(WaitUntil("the cave's door open", [=] { return Real(Find(caveDoor), "STATE") > 0.5; }))
        .Then(Feed(vault, [=] { return !Listed(vault); }))
        .Then(WaitUntil("the carrier at its stop", [=] { return !Listed(stop); }));
}
