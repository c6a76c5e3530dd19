// The rockfall demolition (Mars region 4): explosives from the dispenser let down into the three bomb
// targets, whose blasts set off the chains of rock droppers that end in the three listed ones.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_4)
{
    plan.Expect(rm_CPho_4, {{"obj_Bomb_Target", 3}, {"obj_Objective_Touch", 1}, {"obj_Rock_Dropper", 3}});
}
