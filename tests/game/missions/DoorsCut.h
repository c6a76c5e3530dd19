// The doors cut (test-only): every door a puzzle opens made unable to open, by stand-ins for the game's
// compiled events through which each kind opens, so that a run shows which missions need their doors. The
// game's code is not touched: the stand-ins take the events' places in the run's link (GameHarness.h).
#pragma once
#include <string>
#include <vector>

#include "runner/gamefile/CompiledGameLink.h"

namespace pilot {

struct DoorOpening {
    const char* kind;       // the door kind, for messages
    const char* event;      // the compiled event a stand-in takes the place of
    CompiledFunction standIn;
};

// One row per way a door opens: the retractable family's panel (the retractable doors, trap doors and
// pistons) and the slide door's panel leave their shut pose only at the end of an animation, which the
// stand-ins run with the door's wish to open hidden; the piston door's on signal, which also clears its box
// from the path grid, is held back; the shield barrier drops, the
// guard post lets its barrier go and the bomb hole blows open on a signal, which the stand-ins ignore. A
// door placed open (asking to be open at its first animation end) opens once, as the room starts it.
const std::vector<DoorOpening>& DoorsCut_Openings();

// The stand-ins put in for the next run, and taken away again.
void DoorsCut_Install();
void DoorsCut_Remove();

} // namespace pilot
