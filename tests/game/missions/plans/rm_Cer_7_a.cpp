// The space port (region 10): the hacking base under the landing bay held until its hack opens the hatch
// into the tunnels, the touch zones flown through on the way west and down, the west cave's hacking base
// held until its hack opens the piston door east, past the pistons to the east room, whose power node shot
// opens the hatch down to the trap corridor; its laser crossed, the centurion in the arena beyond is shot
// down by its head, which alone takes damage.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_7_a)
{
    const double firstHack = 116508, hatch = 116507, secondHack = 116514, pistonDoor = 116515, node = 116660;
    plan.Expect(rm_Cer_7_a, {{"obj_Miner_Centurion", 1}, {"obj_Objective_Touch", 6}});
    plan.In(rm_Cer_7_a)
        .Then(Land(firstHack, [=] { return Real(Find(hatch), "STATE") > 0.5; }))
        .Then(FlyTo({1676, 961}, 12))
        .Then(FlyTo({1024, 704}, 12))
        .Then(FlyTo({832, 1344}, 12))
        .Then(Land(secondHack, [=] { return Real(Find(pistonDoor), "STATE") > 0.5; }))
        .Then(FlyTo({1264, 1600}, 12))
        .Then(FlyTo({1920, 1536}, 12))
        .Then(Destroy(node))
        .Then(FlyTo({1600, 2112}, 12))
        .Then(FlyTo({1300, 2150}, 40));
}
