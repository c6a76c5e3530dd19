// The marines' escort (region 16): the carrier lifted off the capital ship's deck and set down on the
// drop-off at the start of its road, where it drives on by itself; the two guard posts' barriers across the
// road fall with their generators, each in a cave under the road: the first behind the door its hacking
// base opens, the second under the double door a powered vault opens (a power unit from the dispenser
// beside it). The carrier drives past the stop zone to the pick-up marker; the trigger beside the marker
// touched, which arms the return zone on the deck, and the carrier carried back into it.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_5_a)
{
    const double carrier = 118771, dropOff = 118786, stop = 118795, returnZone = 118920;
    const double hackBase = 118970, hackedDoor = 119004, firstGenerator = 118746;
    const double vault = 119221, doubleDoor = 119035, secondGenerator = 118774;
    auto open = [](double door) { return [door] { return Real(Find(door), "STATE") > 0.5; }; };
    plan.Expect(rm_Cer_5_a, {{"obj_APC_Complete", 1}, {"obj_APC_Drop_Off", 1}, {"obj_APC_Return", 1}, {"obj_Marine_APC", 1}});
    plan.In(rm_Cer_5_a)
        .Then(Carry(carrier, dropOff))
        .Then(Land(hackBase, open(hackedDoor)))
        .Then(Destroy(firstGenerator))
        .Then(Feed(vault, [=] { return Real(Find(vault), "AM_ON") > 0.5; }))
        .Then(WaitUntil("the double door open", open(doubleDoor)))
        .Then(Destroy(secondGenerator))
        .Then(WaitUntil("the carrier past its stop", [=] { return !Listed(stop); }))
        .Then(WaitUntil("the carrier at its pick-up", [=] { return Real(Find(carrier), "HAS_HOOK") > 0.5 && Real(Find(carrier), "DRIVE") < 0.5; }))
        .Then(FlyTo({3136, 1152}, 24))
        .Then(Carry(carrier, returnZone));
}
