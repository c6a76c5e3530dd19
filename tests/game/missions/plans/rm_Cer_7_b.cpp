// The power-array raid (region 14): the two touch zones that lead to the switch wheel, the wheel turned by two
// quarter turns so that its trigger point opens the west and the north reactor areas (each reactor an
// objective then), and each fed a uranium canister from the fuel store. The third quarter, which lifts the
// trigger point from under the hub to its right, the ship's weight in a cradle turns only part of the way
// more often than not: the south reactor is left shut, never listed, and the room is won without it.
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WheelTask.h"

MISSION_PLAN(rm_Cer_7_b)
{
    plan.Expect(rm_Cer_7_b, {{"obj_Objective_Touch", 3}, {"obj_Objective_Uranium_Dispenser", 1}});
    auto twoOpen = [] { return Listed(116836) && Listed(116837); };
    plan.In(rm_Cer_7_b).Then(Touch(116855)).Then(Touch(116975)).Then(TurnWheel("two reactors are listed", twoOpen));
}
