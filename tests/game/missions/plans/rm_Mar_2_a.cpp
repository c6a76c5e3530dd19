// The Mars weapon test (region 2), its tutorial's steps in the order its range lays them out: the first
// targets, the barricade shot down, the next targets, the laser trip flown through to open the piston door
// above it, the third range's targets, a power unit from the dispenser into the first vault (its door
// opens), the shield's power node shot, a second unit carried down past the dropped shield into the last
// vault (the hatch above the junction opens), then the far range's targets and its touch zone; the second
// room's targets.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Mar_2_a)
{
    plan.Expect(rm_Mar_2_a, {{"obj_Target", 11}, {"obj_Objective_Touch", 1}});
    plan.Expect(rm_Mar_2_b, {{"obj_Target", 2}});
    auto open = [](double door) { return [door] { return DoorOpen(door); }; };
    // A vault takes one unit: once powered it looks for no more.
    auto powered = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    plan.In(rm_Mar_2_a)
        .Then(Destroy(112818)).Then(Destroy(112819)).Then(Destroy(112820))
        .Then(Destroy(112850))
        .Then(Destroy(112821)).Then(Destroy(112822))
        .Then(FlyTo({1664, 1216}))
        .Then(WaitUntil("the piston door open", open(112812)))
        .Then(Destroy(112823)).Then(Destroy(112824)).Then(Destroy(112825)).Then(Destroy(112826))
        .Then(Feed(112879, powered(112879)))
        .Then(WaitUntil("the first vault's door open", open(112813)))
        .Then(Destroy(112815))
        .Then(Feed(112880, powered(112880)))
        .Then(WaitUntil("the hatch open", open(112814)));
}
