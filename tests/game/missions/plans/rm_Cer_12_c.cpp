// The processing plant (region 19): the lever in the hall tipped to the right, into its on zone, which opens
// the two doors down to the first reactor (tipped left, as it starts, it holds them shut); the on zone in the
// alcove east of the corridor flown into, which opens the hatch over the second reactor; then a uranium
// canister from a dispenser (landed on for each) let down onto each of the three reactors.
#include "tests/game/missions/LeverPushTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_c)
{
    const double doors = 110613, hatch = 110624;
    plan.Expect(rm_Cer_12_c, {{"obj_Objective_Reactor", 3}});
    // The hatch's on zone (110638 at 2512, 1944) lies over the alcove's floor, its off zone in the floor.
    plan.In(rm_Cer_12_c)
        .Then(TipLever({1415, 1896}, true))
        .Then(WaitUntil("the doors to the first reactor open", [=] { return Real(Find(doors), "STATE") > 0.5; }))
        .Then(FlyTo({2512, 1936}, 24))
        .Then(WaitUntil("the hatch over the second reactor open", [=] { return Real(Find(hatch), "STATE") > 0.5; }));
}
