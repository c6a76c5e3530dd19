// The observation-network assault (region 6): the three observation posts shot down and the two touch
// points the room places flown into. The way to the first post's chamber is open; its fall opens the hatch
// down to the dispenser. A power unit brought up to the power source in the alcove over that chamber opens
// the door to the second post. The third stands in the hall under the start cave. The posts are shot from
// above at their bodies.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/ShootDownTask.h"

MISSION_PLAN(rm_Cer_11_a)
{
    plan.Expect(rm_Cer_11_a, {{"obj_Objective_Observation_Post", 3}, {"obj_Objective_Touch", 2}});
    auto powered = [](double source) { return [source] { return Real(Find(source), "HAS_POWER") > 0.5; }; };
    plan.In(rm_Cer_11_a)
        .Then(ShootDown(114836))
        .Then(Feed(114764, powered(114764))).Then(ShootDown(114837)).Then(ShootDown(114838));
}
