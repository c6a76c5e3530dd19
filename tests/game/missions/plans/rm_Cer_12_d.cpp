// The eastern mineral reserve (region 21): the lever in the antechamber tipped to the right, into its on zone,
// which opens the door up to the third vault's chamber (tipped left, as it starts, it holds the door shut); then a power unit from the dispenser (landed on
// for each) carried into the sockets of the three power vaults that are objectives. The pistons each vault
// sets moving guard only what the mission does not need.
#include "tests/game/missions/LeverPushTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_d)
{
    const double door = 110911;
    plan.Expect(rm_Cer_12_d, {{"obj_Power_Vault", 3}});
    plan.In(rm_Cer_12_d)
        .Then(TipLever({2205, 1896}, true))
        .Then(WaitUntil("the door to the third vault open", [=] { return Real(Find(door), "STATE") > 0.5; }));
}
