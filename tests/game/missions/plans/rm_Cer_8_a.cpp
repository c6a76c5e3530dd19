// The shipyard raid (region 13): the hacking base held until its hack opens the databank, and the memory
// chip it puts out carried to the chip store and held in its slot. The store's room lies behind the piston
// door that the hacking base in the lower hall opens: that base is hacked first.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_8_a)
{
    plan.Expect(rm_Cer_8_a, {{"obj_Chip_Store", 1}, {"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}});
    auto hacked = [](double base) { return [base] { return Real(Find(base), "HACK_ON", 1) < 0.5; }; };
    plan.In(rm_Cer_8_a).Then(Land(118233, hacked(118233)));
}
