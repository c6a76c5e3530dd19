// The moving-checkpoint asteroid course.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Runs five held lines and closes straight into the course room, with no tutorial settings to
// write.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

// The opening leaves the picture slot as it finds it; the first picture comes with the next line.
MOMENT(tl_Brief_Ast_2, 0) { Opening("You've done well so far cadets. So today's task will be harder.", 70, kUnchanged); }

MOMENT(tl_Brief_Ast_2, 1) { Line("For today's manoeuvres we will be using a busier part of the asteroid belt.", 140, "display/asteroids"); }

MOMENT(tl_Brief_Ast_2, 2) { Line("You will pass through another series of checkpoints, and this time they move.", 210, "display/gate_1"); }

MOMENT(tl_Brief_Ast_2, 3) { Line("Just keep following the green arrow on your HUD.", 280, "display/gate_2"); }

// Takes the gate picture down, so this warning is shown with an empty slot.
MOMENT(tl_Brief_Ast_2, 4) { Line("Watch out for rocks.  If you scratch that ship you'll be paying for it.", 340, kEmptied); }

MOMENT(tl_Brief_Ast_2, 5)
{
    Deploy(rm_Ast_2_a);
}
