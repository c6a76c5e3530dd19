// The defence against boarding pods: each pod shot down, in its launch bay or on its way to the capital
// ship's docks, before it boards. One bay's shaft is shut by a piston door that its hacking base on the
// surface opens: that hack first, then the pods.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_5_d)
{
    const double hackBase = 119453, bayDoor = 119435;
    plan.Expect(rm_Cer_5_d, {{"obj_Boarding_Pod", 9}});
    plan.In(rm_Cer_5_d).Then(Land(hackBase, [=] { return Real(Find(bayDoor), "STATE") > 0.5; }));
}
