// The Mars course: the last of the basic flight trials.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Hands over five texts, one per moment, and then the room in moment 5. The three middle texts
// bring a picture name of their own, while the first passes kUnchanged and the last kEmptied.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Mar_1, 0) { Opening("Today you will complete the final trials of the basic flight assessment. Combat training follows.", 70, kUnchanged); }

MOMENT(tl_Brief_Mar_1, 1) { Line("We've made a short trip into the inner system: the squadron holds its manoeuvres on Mars.", 140, "display/mars"); }

MOMENT(tl_Brief_Mar_1, 2) { Line("You should all know the drill by now: moving checkpoints, flown in sequence.", 210, "display/gate_1"); }

MOMENT(tl_Brief_Mar_1, 3) { Line("At the end of the checkpoints there is a base to land on.", 280, "CheckBase"); }

MOMENT(tl_Brief_Mar_1, 4) { Line("If you see any martians, inform your commanding officer at once.", 340, kEmptied); }

MOMENT(tl_Brief_Mar_1, 5)
{
    // Unlike tl_Brief_Mar_2, this goes straight to the course's room, with no tutorial set up
    // first.
    Deploy(rm_Mar_1_a);
}
