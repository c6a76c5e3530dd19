// The turret test on Mars: the ship carries bombs; the tutorial comes first.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// After four texts, deploys to rm_Tutorial instead of the course and leaves the settings for what
// follows on two objects, obj_Player_Info and obj_Objective_Controller. The names listed here are
// the variables written there.
VARIABLES(TUTORIAL, secondary_num, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Mar_2, 0) { Opening("This is a weapon familiarisation test before the main gun trials.", 70, kUnchanged); }

MOMENT(tl_Brief_Mar_2, 1) { Line("You need to demonstrate your ability with the turret before the gun trials.", 140, "display/turret"); }

MOMENT(tl_Brief_Mar_2, 2) { Line("Negotiate the tunnels and shoot the targets, they turn blue when hit.", 210, "Target"); }

// The number goes from 210 to 340 here, so it is not a fixed multiple of the moment number.
MOMENT(tl_Brief_Mar_2, 3) { Line("All targets need to be hit for the course to be complete.", 340, kEmptied); }

MOMENT(tl_Brief_Mar_2, 4)
{
    Deploy(rm_Tutorial);
    of(obj_Player_Info)[secondary_num] = 0;
    // The course's own room is only stored here; to lead to another course, change this value and
    // not the Deploy call.
    of(obj_Objective_Controller)[tut_next_room] = rm_Mar_2_a;
    of(obj_Objective_Controller)[tut_num] = 2;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
}
