// The doors cut's stand-ins: each takes the place of the event a door kind opens through and does what the
// game's own does, less the opening.
#include "tests/game/missions/DoorsCut.h"

#include <set>

#include "tests/game/harness/GameHarness.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/PilotWorld.h"

namespace pilot {

namespace {

using Event = void (*)(CInstance* self, CInstance* other);

// The door kinds whose panel leaves its shut pose at the end of an animation, when its STATE asks for the
// other side: the shut poses, and the STATE that asks (a variable of the door's, or a number).
struct PosedDoor {
    const char* event;
    std::vector<const char*> shutPoses;
    const char* openVariable; // null: `open` is the number
    double open;
};

const PosedDoor kRetractable{"rux_Object_obj_Retractable_Door_Left_Other_7", {"idle_close", "close"}, nullptr, 1};
const PosedDoor kSlideDoor{"rux_Object_obj_Slide_Door_Other_7", {"idle_left", "move_left"}, "RIGHT", 1};

// The doors whose first animation end has been seen in this run (cleared when the cut is put in). A door
// that already asks to be open at its first end was placed open: it opens, as the room starts it, and is
// held from then on, so that a mission is lost for its puzzles' doors and not for a way the room leaves open.
std::set<int32_t> g_doorsSeen;

// The game's animation end, run with STATE set to a value that asks for neither side while the door ends
// a shut pose asked open: everything it does but the opening (which it starts only there) is done, and the
// door stays in its shut pose. The wish is given back afterwards, so the door still answers a close.
void EndPoseStayingShut(const PosedDoor& door, CInstance* self, CInstance* other)
{
    auto game = reinterpret_cast<Event>(harness::GameFunction(door.event));
    if (!game) return;
    const double wish = Real(self, "STATE");
    bool hide = false;
    {
        kit::FunctionScope scope("doors cut", self, other);
        using namespace kit;
        std::string ended = skeleton_animation_get().String();
        for (const char* pose : door.shutPoses) hide = hide || ended == pose;
        hide = hide && wish == (door.openVariable ? Real(self, door.openVariable, door.open) : door.open);
        const bool placedOpen = g_doorsSeen.insert(self->id).second && hide;
        hide = hide && !placedOpen;
        if (hide) STATE = -1;
    }
    game(self, other);
    if (!hide) return;
    kit::FunctionScope scope("doors cut", self, other);
    using namespace kit;
    STATE = wish;
}

void RetractableEnd(CInstance* self, CInstance* other) { EndPoseStayingShut(kRetractable, self, other); }
void SlideDoorEnd(CInstance* self, CInstance* other) { EndPoseStayingShut(kSlideDoor, self, other); }

// The piston door's on signal clears the door's box from the path grid at once, before its leaves move (the
// pods fly the grid, through bodies): the signal itself is held back, but for the first one a door placed
// open gets from its room start; the off signal goes through, and marks the door as started shut.
constexpr const char* kPistonDoorOn = "rux_Object_obj_Piston_Door_Alarm_10";
constexpr const char* kPistonDoorOff = "rux_Object_obj_Piston_Door_Alarm_9";
void PistonDoorOn(CInstance* self, CInstance* other)
{
    auto game = reinterpret_cast<Event>(harness::GameFunction(kPistonDoorOn));
    if (g_doorsSeen.insert(self->id).second && game) game(self, other);
}
void PistonDoorOff(CInstance* self, CInstance* other)
{
    g_doorsSeen.insert(self->id);
    if (auto game = reinterpret_cast<Event>(harness::GameFunction(kPistonDoorOff))) game(self, other);
}

// A signal that opens the door on its own, ignored.
void Ignored(CInstance*, CInstance*) {}

template <class F>
CompiledFunction Compiled(F* function)
{
    return reinterpret_cast<CompiledFunction>(function);
}

} // namespace

const std::vector<DoorOpening>& DoorsCut_Openings()
{
    static const std::vector<DoorOpening> openings = {
        {"retractable door, trap door, piston", kRetractable.event, Compiled(&RetractableEnd)},
        {"piston door (its on signal)", kPistonDoorOn, Compiled(&PistonDoorOn)},
        {"piston door (its off signal)", kPistonDoorOff, Compiled(&PistonDoorOff)},
        {"slide door", kSlideDoor.event, Compiled(&SlideDoorEnd)},
        {"shield barrier (dropped by the off signal)", "rux_Object_obj_Shield_Barrier_Alarm_9", Compiled(&Ignored)},
        {"guard post (lets its barrier go on the on signal)", "rux_Object_obj_objective_guard_post_non_phy_Alarm_10",
         Compiled(&Ignored)},
        {"bomb hole (either signal blows it open)", "rux_Object_obj_Bomb_Hole_Alarm_10", Compiled(&Ignored)},
        {"bomb hole", "rux_Object_obj_Bomb_Hole_Alarm_9", Compiled(&Ignored)},
    };
    return openings;
}

void DoorsCut_Install()
{
    g_doorsSeen.clear();
    for (const DoorOpening& opening : DoorsCut_Openings()) harness::StandInForFunction(opening.event, opening.standIn);
}

void DoorsCut_Remove() { harness::ClearFunctionStandIns(); }

} // namespace pilot
