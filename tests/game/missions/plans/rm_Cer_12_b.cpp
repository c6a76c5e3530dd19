// The miners' databank (region 18): the wheel switch turned by the ship's weight until the west door and
// the two hatches under it are open, the hacking base in the hall below the hatches held until its hack
// completes the miners' computer; then through the west door the lever pulled over on the hook to open its
// trap door, the listed hacking base in the cave below held until its hack opens the databank, and the
// memory chip it puts out carried home to the landing pad.
#include "tests/game/missions/LeverTask.h"
#include "tests/game/missions/MissionPlan.h"
#include "tests/game/missions/WheelTask.h"

MISSION_PLAN(rm_Cer_12_b)
{
    const double hatch = 109951, computerHack = 109935, computer = 109938, trapDoor = 109934;
    plan.Expect(rm_Cer_12_b, {{"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}, {"ocj_Objective_Computer", 1}});
    plan.In(rm_Cer_12_b)
        .Then(TurnWheel("the hatches are open", [=] { return Real(Find(hatch), "STATE") > 0.5; }))
        .Then(Land(computerHack, [=] { return !Listed(computer); }))
        .Then(PullLever(-4, 1, "the trap door is open", [=] { return Real(Find(trapDoor), "STATE") > 0.5; }));
}
