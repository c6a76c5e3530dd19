// The final defence, the assault on the miners' central core: a uranium canister from the fuel dispenser
// (landed on for each) let down onto each of the two core reactors, whose inverters drop the core's shields
// on their side, then the core shot down.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_10_a)
{
    plan.Expect(rm_Cer_10_a, {{"obj_Central_Core", 1}});
    // A reactor takes one canister: once fed it takes no more.
    auto fed = [](double reactor) { return [reactor] { return Real(Find(reactor), "CAN_DROP_U", 1) < 0.5; }; };
    plan.In(rm_Cer_10_a).Then(Feed(119672, fed(119672))).Then(Feed(119671, fed(119671)));
}
