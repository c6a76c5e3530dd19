// The final defence, the assault on the miners' central core: a uranium canister from the fuel dispenser in
// the lower east cave (landed on for each) let down onto each of the two core reactors beside the core's
// chamber, whose inverters drop the core's shields on their side and open the piston doors of the passage
// under the chamber; then the core shot down from inside.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_10_a)
{
    plan.Expect(rm_Cer_10_a, {{"obj_Central_Core", 1}});
    // A reactor takes one canister: once fed it takes no more.
    auto fed = [](double reactor) { return [reactor] { return Real(Find(reactor), "CAN_DROP_U", 1) < 0.5; }; };
    auto open = [](double door) { return [door] { return Real(Find(door), "STATE") > 0.5; }; };
    plan.In(rm_Cer_10_a)
        .Then(Feed(119672, fed(119672)))
        .Then(Feed(119671, fed(119671)))
        .Then(WaitUntil("the passage under the core open", [=] { return open(119673)() && open(119674)(); }));
}
