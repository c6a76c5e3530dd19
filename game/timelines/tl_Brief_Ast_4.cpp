// The solar collectors in the asteroid field; moment 3 writes its line on self first.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Presents six held lines at an even spacing of 70, up to 420, and then closes into the mission
// room. One moment also writes the text and time directly, which is why those two variables are
// declared here.
VARIABLES(next_line, text_Display);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Ast_4, 0) { Opening("The Ceres Revolt is gaining momentum, and the rebels draw their power from the asteroids.", 70, "display/ceres"); }

MOMENT(tl_Brief_Ast_4, 1) { Line("We’ve detected abnormal levels of activity in a nearby asteroid field.", 140, "display/asteroids"); }

MOMENT(tl_Brief_Ast_4, 2) { Line("If we destroy their power facilities they will be forced to surrender.", 210, "display/solar"); }

MOMENT(tl_Brief_Ast_4, 3)
{
    // Bare names here belong to the instance running the timeline, while Line writes to
    // obj_Briefing. The text and the 280 stand in both places, so change them together.
    text_Display = "Proceed to the asteroid field and destroy every solar power collector.";
    next_line = 280;
    Line("Proceed to the asteroid field and destroy every solar power collector.", 280, "display/asteroids");
}

MOMENT(tl_Brief_Ast_4, 4) { Line("We're deploying a logistics drone to repair you and restock your rockets.", 350, "Repair"); }

MOMENT(tl_Brief_Ast_4, 5) { Line("Watch out, without power they may retaliate.", 420, kEmptied); }

MOMENT(tl_Brief_Ast_4, 6)
{
    Deploy(rm_Ast_4_a);
}
