// The solar plant assault (Mars region 2): each plant stands under a shield that falls when its own power
// generator is shot, so the five generators first (one in the see-saw's cave, three in the caves off the
// shafts down to the plants' halls, the last in the room behind the door the lever on the east block holds
// open), then the plants.
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_CPho_2)
{
    plan.Expect(rm_CPho_2, {{"obj_Ground_Solar_Plant", 5}});
    plan.In(rm_CPho_2)
        .Then(Destroy(120439))
        .Then(Destroy(120440))
        .Then(Destroy(120441))
        .Then(Destroy(120443))
        .Then(Destroy(120442));
}
