// The survey of the bases on Phobos.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Passes five texts in moments 0 to 4 and names the room in moment 5, writing no variable for the
// mission.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Pho_1, 0) { Opening("The intelligence data you brought back shows alarming activity on Mars.", 70, "display/mars"); }

MOMENT(tl_Brief_Pho_1, 1) { Line("We have located several previously unknown bases; the least guarded of them is on Phobos.", 140, "display/phobos"); }

MOMENT(tl_Brief_Pho_1, 2) { Line("We’re sending you into Phobos to reconnoitre the marked locations.", 210, "Hover"); }

// This text carries on from the "Hover" text before it and passes kUnchanged in place of a new
// picture name.
MOMENT(tl_Brief_Pho_1, 3) { Line("Fly to these locations and then hover. The surveillance package does the scanning.", 280, kUnchanged); }

MOMENT(tl_Brief_Pho_1, 4) { Line("Bring the survey results back to the Zuvaz.", 340, "display/zuvaz"); }

MOMENT(tl_Brief_Pho_1, 5)
{
    Deploy(rm_Pho_1_a);
}
