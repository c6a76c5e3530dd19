// The defence against the missile launchers: the three miner missile launchers firing on the Zuvaz shot
// down. The lowest stands in the hall the shaft from the Zuvaz's hangar leads down to; the power source there
// opens the hatch up to the middle hall's launcher, and the power source at that hall's east end the hatch up
// to the last one.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_11_b)
{
    plan.Expect(rm_Cer_11_b, {{"obj_Miner_Missile_Launcher", 3}});
    plan.In(rm_Cer_11_b).Then(Destroy(115066)).Then(Destroy(115067));
}
