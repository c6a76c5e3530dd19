// The defence against the artillery: the four centaur artillery pieces shelling the Zuvaz shot down.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_12_g)
{
    plan.Expect(rm_Cer_12_g, {{"obj_Centaur_Artillery", 4}});
}
