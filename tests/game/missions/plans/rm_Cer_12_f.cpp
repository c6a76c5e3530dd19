// The mine expansion (region 15): a power unit from the dispenser in the hall over the carrier's garage
// carried down through the hole in its floor into the unpowered node on the garage's floor, which opens the
// doors and sets the carrier driving to its pick-up zone in the bay past them;
// there it shows its hook point and is lifted (the objective list's only entry, which a carried carrier
// leaves: the room is won as it comes off the ground).
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/PowerNodeTask.h"

#include "runner/instance/Instance.h"

MISSION_PLAN(rm_Cer_12_f)
{
    const double carrier = 111549, dispenser = 111555, node = 111554;
    plan.Expect(rm_Cer_12_f, {{"obj_Marine_APC", 1}});
    plan.In(rm_Cer_12_f)
        .Then(Land(dispenser, [] { return First(obj_Power_Unit) != nullptr; }))
        .Then(PowerNode(node))
        .Then(WaitUntil("the carrier at its pick-up", [=] {
            CInstance* apc = Find(carrier);
            return !apc || (apc->x > 1500 && Real(apc, "HAS_HOOK") > 0.5 && Real(apc, "DRIVE") < 0.5);
        }));
}
