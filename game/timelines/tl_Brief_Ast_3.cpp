// The asteroid gun trial; no line lies at 140.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Four held lines lead straight to the trial room.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Ast_3, 0) { Opening("You have demonstrated you skill with a turret. Now the gun trials begin.", 70, kUnchanged); }

// Passes 210 where a regular step of 70 would give 140. Moment numbers still run on without a gap,
// which makes the closing moment 4.
MOMENT(tl_Brief_Ast_3, 1) { Line("You will be deployed to the asteroid belt, where targets have been set up for you.", 210, "display/asteroids"); }

MOMENT(tl_Brief_Ast_3, 2) { Line("You will be competing against another pilot of the squadron, and you must beat that pilot's score.", 280, "Achilles"); }

// Empties the slot so that the opponent's picture does not stay beside this warning.
MOMENT(tl_Brief_Ast_3, 3) { Line("Be careful where you're shooting, we will be close to a mining complex. Do not hit its windows.", 340, kEmptied); }

MOMENT(tl_Brief_Ast_3, 4)
{
    Deploy(rm_Ast_3_a);
}
