// The western mineral reserve (region 22): the uranium dispenser landed on and its canister let down onto
// the reactor, whose signal drops the barriers of the three tunnels into the east; through the upper tunnel
// to the power dispenser's hall, where a power unit is carried down to the unpowered node at the east end of
// the first drill's hall, and the node shot down, which opens the piston door at the foot of the shaft under
// that hall to the second drill; then a power unit from the power dispenser (landed on for each) carried
// into each of the two powered drills' sockets.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/PowerNodeTask.h"

MISSION_PLAN(rm_Cer_12_e)
{
    const double reactor = 111225, node = 111271, door = 111226;
    plan.Expect(rm_Cer_12_e, {{"obj_Objective_Uranium_Dispenser", 1}, {"obj_Powered_Drill", 2}});
    // A reactor takes one canister: once fed it takes no more.
    plan.In(rm_Cer_12_e)
        .Then(Feed(reactor, [=] { return Real(Find(reactor), "CAN_DROP_U", 1) < 0.5; }))
        .Then(PowerNode(node))
        .Then(Destroy(node))
        .Then(WaitUntil("the piston door open", [=] { return Real(Find(door), "STATE") > 0.5; }));
}
