// The first Ceres strike (region 3): out along the high way from the home base and down into the north
// cave, west through the blue trip that opens the tunnel to the first target's cave; down through the caves,
// each armoured target shot opening the doors to the next; the last one shuts the double hatch behind the
// ship and opens door 113255 in its hall's ceiling, the way home under the counter-attack to the home base.
#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WayTasks.h"

MISSION_PLAN(rm_Cer_9_a)
{
    plan.Expect(rm_Cer_9_a, {{"obj_Target_Armoured", 4}, {"obj_Base", 1}});
    auto open = [](double door) { return [door] { return DoorOpen(door); }; };
    auto both = [](double a, double b) { return [a, b] { return DoorOpen(a) && DoorOpen(b); }; };
    plan.In(rm_Cer_9_a)
        .Then(Through({1488, 704}, 113233, {1100, 704}))
        .Then(Destroy(113217))
        .Then(WaitUntil("the double hatch under the first target open", both(113214, 113215)))
        .Then(Destroy(113218))
        .Then(WaitUntil("the hatch under the second target open", open(113216)))
        .Then(Destroy(113219))
        .Then(WaitUntil("the double hatch under the third target open", both(113212, 113213)))
        .Then(Destroy(113220))
        .Then(WaitUntil("the way home open", open(113255)));
}
