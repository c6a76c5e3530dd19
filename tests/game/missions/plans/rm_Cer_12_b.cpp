// The miners' databank (region 18): the listed hacking base held until its hack opens the databank, the
// memory chip it puts out carried home, and the other hacking base held until its hack completes the
// miners' computer.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_b)
{
    plan.Expect(rm_Cer_12_b, {{"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}, {"ocj_Objective_Computer", 1}});
}
