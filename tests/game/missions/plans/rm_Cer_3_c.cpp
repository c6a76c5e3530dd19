// The secure storage's fuel run (region 20): the touch zone by the base; then each deuterium canister hooked
// off its fuel dump and carried back to the landing base once the shields on the way are down, each by
// shooting the power node that keeps it up: east (the east shaft's node for the third canister, the third
// canister's cave's and the east cave's for the fourth, the far cave's, past the crushers, for the fifth),
// then west (the node at the foot of the middle shaft and the one past its shield for the first, that cave's
// node for the piston door to the west shaft and the node under its piston for the second); last the canister
// of the west shaft's foot, once the node there has opened the piston ramming across the shaft above it and
// stopped its clock (a canister carried past the ram on its clock came out of it half broken). Where the
// node fell as the clock ticked the ram shut, the ram stands shut with its clock stopped: the ship flies into
// the trigger-off beside the canister, which starts the clock again, and takes the canister past the ram on
// its clock.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WayTasks.h"

MISSION_PLAN(rm_Cer_3_c)
{
    plan.Expect(rm_Cer_3_c, {{"obj_Heavy_Water", 5}, {"obj_Objective_Touch", 1}});
    auto open = [](double door) { return [door] { return DoorOpen(door); }; };
    plan.In(rm_Cer_3_c)
        .Then(Touch(117284))
        .Then(Destroy(117175)).Then(WaitUntil("shield 117172 down", open(117172)))
        .Then(CarryNear(obj_Heavy_Water, {2688, 2528}, -4))
        .Then(Destroy(117176)).Then(WaitUntil("shield 117171 down", open(117171)))
        .Then(Destroy(117178)).Then(WaitUntil("shield 117169 down", open(117169)))
        .Then(CarryNear(obj_Heavy_Water, {3648, 1504}, -4))
        .Then(Destroy(117177)).Then(WaitUntil("shield 117168 down", open(117168)))
        .Then(CarryNear(obj_Heavy_Water, {4306, 2147}, -4))
        .Then(Destroy(117174)).Then(WaitUntil("shield 117167 down", open(117167)))
        .Then(Destroy(117173)).Then(WaitUntil("shield 117269 down", open(117269)))
        .Then(CarryNear(obj_Heavy_Water, {608, 1888}, -4))
        .Then(Destroy(117128)).Then(WaitUntil("piston door 117215 open", open(117215)))
        .Then(Destroy(117189))
        .Then(Restart(117288, 117185, 117291))
        .Then(CarryNear(obj_Heavy_Water, {448, 2784}, -4));
}
