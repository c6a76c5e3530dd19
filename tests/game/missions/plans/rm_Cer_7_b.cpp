// The power-array raid (region 14): the two touch zones that lead to the switch wheel, the wheel turned by
// three quarter turns so that its trigger point opens the west, the north and the south reactor areas (each
// reactor an objective then), and each fed a uranium canister from the fuel store.
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WheelTask.h"

MISSION_PLAN(rm_Cer_7_b)
{
    plan.Expect(rm_Cer_7_b, {{"obj_Objective_Touch", 3}, {"obj_Objective_Uranium_Dispenser", 1}});
    auto allOpen = [] { return Listed(116836) && Listed(116837) && Listed(116838); };
    plan.In(rm_Cer_7_b).Then(Touch(116855)).Then(Touch(116975)).Then(TurnWheel("the three reactors are listed", allOpen));
}
