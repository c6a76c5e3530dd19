// The defence against the artillery: each of the four centaur artillery pieces shelling the Zuvaz sits under
// the shield of an emitter that a power node in the cave below keeps up, behind a door or a barrier that a
// lever there works. Cave by cave, west to east: the lever tipped (the west one right, which opens the piston
// door; the others left, out of the on zones that hold the barriers up), the node shot down, then the piece
// its shield no longer covers.
#include "tests/game/missions/LeverTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_g)
{
    plan.Expect(rm_Cer_12_g, {{"obj_Centaur_Artillery", 4}});
    auto open = [](double door) { return [door] { return Real(Find(door), "STATE") > 0.5; }; };
    auto down = [](double barrier) { return [barrier] { return Real(Find(barrier), "STATE") < 0.5; }; };
    plan.In(rm_Cer_12_g)
        .Then(TipLever({448, 2152}, true))
        .Then(WaitUntil("the piston door open", open(111842)))
        .Then(Destroy(111856))
        .Then(Destroy(111838))
        .Then(TipLever({1251, 2152}, false))
        .Then(WaitUntil("barrier 111857 down", down(111857)))
        .Then(Destroy(111869))
        .Then(Destroy(111839))
        .Then(TipLever({2088, 2152}, false))
        .Then(WaitUntil("barriers 111847 and 111846 down", [=] { return down(111847)() && down(111846)(); }))
        .Then(Destroy(111858))
        .Then(Destroy(111840))
        .Then(Destroy(111855))
        .Then(Destroy(111841));
}
