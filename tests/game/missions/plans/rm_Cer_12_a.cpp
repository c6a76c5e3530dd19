// The miners' repair station (region 17): the power dispenser landed on until it puts out a power unit, and
// the hacking base wired to the miners' computer held until its hack completes the computer.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_a)
{
    plan.Expect(rm_Cer_12_a, {{"obj_Power_dispenser", 1}, {"ocj_Objective_Computer", 1}});
}
