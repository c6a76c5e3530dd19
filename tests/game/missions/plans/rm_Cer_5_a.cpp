// The marines' escort (region 16): the carrier lifted off the capital ship's pad and set down on the
// drop-off at the start of its road, where it drives on by itself past the stop zone to the pick-up
// marker; the trigger beside the marker touched, which arms the return zone, and the carrier carried back
// into it.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_5_a)
{
    const double carrier = 118771, dropOff = 118786, stop = 118795, returnZone = 118920;
    plan.Expect(rm_Cer_5_a, {{"obj_APC_Complete", 1}, {"obj_APC_Drop_Off", 1}, {"obj_APC_Return", 1}, {"obj_Marine_APC", 1}});
    plan.In(rm_Cer_5_a)
        .Then(Carry(carrier, dropOff))
        .Then(WaitUntil("the carrier past its stop", [=] { return !Listed(stop); }))
        .Then(WaitUntil("the carrier at its pick-up", [=] { return Real(Find(carrier), "HAS_HOOK") > 0.5 && Real(Find(carrier), "DRIVE") < 0.5; }))
        .Then(FlyTo({3700, 1150}, 24))
        .Then(Carry(carrier, returnZone));
}
