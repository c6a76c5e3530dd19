// The fleet-reserve raid (region 8): the three Command Centres shot down on the way down from the landing
// base. Each stands behind a shield that its power source drops: the first's power source in the pocket under
// its hall, the second's two shields' sources west of the junction and under the labyrinth, the third's in the
// middle caves above its shaft; each source is shot on the way to the Command Centre it uncovers, and each
// Command Centre from above, at its body.
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/ShootDownTask.h"

MISSION_PLAN(rm_Cer_4_b)
{
    plan.Expect(rm_Cer_4_b, {{"obj_Objective_Miners_HQ", 3}});
    plan.In(rm_Cer_4_b)
        .Then(Destroy(116105)).Then(ShootDown(116078))
        .Then(Destroy(116052)).Then(Destroy(116103)).Then(ShootDown(115998))
        .Then(Destroy(116037)).Then(ShootDown(115995));
}
