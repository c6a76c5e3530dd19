// The Mars weapon test (region 2). The first room, its tutorial's steps in the order its range lays them
// out: the first targets, the barricade shot down, the next targets, the laser trip flown through to open
// the piston door above it, the third range's targets, a power unit from the dispenser into the first vault
// (its door opens), the shield's power node shot, a second unit carried down past the dropped shield into the
// last vault (the hatch above the junction opens), then the far range's targets and its touch zone. The
// second room, a maze of doors: the moving target over the start shot and the blue trip flown into for the
// piston door, the socket behind it shot for the hatch to the upper hall, the blue trip in the passage east
// for the hatch into the far socket's chamber (that socket opens the pocket beside it), then back down past
// the barricade, the west socket shot (it keeps the door to the first vault open and its red trip off), and
// a cell carried into each vault in turn, each opening the halls where the next cell and the last targets
// lie.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WayTasks.h"

MISSION_PLAN(rm_Mar_2_a)
{
    plan.Expect(rm_Mar_2_a, {{"obj_Target", 11}, {"obj_Objective_Touch", 1}});
    plan.Expect(rm_Mar_2_b, {{"obj_Target", 13}});
    auto open = [](double door) { return [door] { return DoorOpen(door); }; };
    auto both = [](double a, double b) { return [a, b] { return DoorOpen(a) && DoorOpen(b); }; };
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
    plan.In(rm_Mar_2_b)
        .Then(Destroy(113063))
        .Then(Through({944, 640}, 113078, {1100, 960}))
        .Then(Destroy(113070))
        .Then(WaitUntil("the hatch to the upper hall open", open(113119)))
        .Then(DestroyNear(obj_Target, {1400, 560})).Then(DestroyNear(obj_Target, {1900, 600}))
        .Then(Through({2368, 490}, 113084, {2450, 640}))
        .Then(Destroy(113077))
        .Then(WaitUntil("the pocket's door open", open(113079)))
        .Then(DestroyNear(obj_Target, {2290, 620}))
        .Then(DestroyNear(obj_Barricade_2, {1216, 1056}))
        .Then(Destroy(113076))
        .Then(CarryNear(obj_Power_Unit, {1440, 1520}, 113131))
        .Then(WaitUntil("the doors over and under the first vault open", both(113093, 113086)))
        .Then(DestroyNear(obj_Target, {1700, 900})).Then(DestroyNear(obj_Target, {1840, 900}))
        .Then(CarryNear(obj_Power_Unit, {2000, 1455}, 113132))
        .Then(WaitUntil("the hatch over the second vault open", open(113088)))
        .Then(DestroyNear(obj_Target, {2060, 900})).Then(DestroyNear(obj_Target, {2260, 900}))
        .Then(CarryNear(obj_Power_Unit, {2150, 983}, 113133))
        .Then(WaitUntil("the doors from the lower hall open", both(113087, 113089)));
}
