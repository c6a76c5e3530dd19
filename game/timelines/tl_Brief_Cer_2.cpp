// The two-stage Ceres gun trial; the tutorial comes first.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Four held lines announce the trial, then the closing moment sends the player to the tutorial
// with the trial room stored behind it.
VARIABLES(TUTORIAL, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_2, 0) { Opening("You're progressing well, but you need a harder challenge.", 70, kUnchanged); }

MOMENT(tl_Brief_Cer_2, 1) { Line("This time you will have a trial in two stages, down on Ceres.", 140, "display/ceres"); }

MOMENT(tl_Brief_Cer_2, 2) { Line("The targets will be smaller, and they move.", 210, "Target"); }

MOMENT(tl_Brief_Cer_2, 3) { Line("Shoot more targets than your opponent to pass.", 280, "Achilles"); }

MOMENT(tl_Brief_Cer_2, 4)
{
    Deploy(rm_Tutorial);
    // Read together with TUTORIAL and tut_num, all on the controller; the briefing screen knows
    // only rm_Tutorial.
    of(obj_Objective_Controller)[tut_next_room] = rm_Cer_2_a;
    of(obj_Objective_Controller)[tut_num] = 5;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
}
