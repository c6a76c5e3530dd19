// The defence against the missile launchers: the three miner missile launchers firing on the Zuvaz shot
// down.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_11_b)
{
    plan.Expect(rm_Cer_11_b, {{"obj_Miner_Missile_Launcher", 3}});
}
