// The storage-facility raid (region 12): the hacking base held until its hack opens the databank, the memory
// chip it puts out carried to a base that takes it, the landing base set down on, and the six touch zones.
// One touch zone lies above the hatch that the lower hall's hacking base opens, two behind the piston doors
// the vault opens (a power unit from the dispenser carried to it): the lower hall's zones first, with the
// hatch's, then the vault fed and the zones behind its doors and the western cavern's, then the databank's
// chip to the landing base (the pilot waits at the databank for it, rather than flying off to land first).
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

MISSION_PLAN(rm_Cer_8_b)
{
    plan.Expect(rm_Cer_8_b, {{"obj_Base", 1}, {"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}, {"obj_Objective_Touch", 6}});
    auto powered = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    auto hacked = [](double base) { return [base] { return Real(Find(base), "HACK_ON", 1) < 0.5; }; };
    // The touch zones have no ids in the room's record: the ones the game gives them in the record's order.
    const double shaft = 127106, overDoor = 127107, cavern = 127108, pocket = 127109, lowerHall = 127110, overHatch = 127111;
    plan.In(rm_Cer_8_b)
        .Then(Touch(shaft)).Then(Touch(lowerHall))
        .Then(Land(118572, hacked(118572))).Then(Touch(overHatch))
        .Then(Feed(118643, powered(118643))).Then(Touch(pocket)).Then(Touch(overDoor)).Then(Touch(cavern))
        .Then(Land(118521, hacked(118521)))
        .Then(WaitUntil("the memory chip out", [] { return First(obj_Memory_Collect) != nullptr; }));
}
