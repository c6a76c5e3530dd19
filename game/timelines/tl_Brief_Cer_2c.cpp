// The rocket trial: the ship carries missiles; the tutorial comes first.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Briefs the rocket trial in five held lines, then changes the player's loadout as well as the
// route: the tutorial comes next and the trial room is stored on the controller.
VARIABLES(TUTORIAL, secondary_num, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_2c, 0) { Opening("This is the last of you squadron trials: rockets.", 70, kUnchanged); }

MOMENT(tl_Brief_Cer_2c, 1) { Line("Upon completion you will gain the rank of Rezuzad and a place in a gunship squadron.", 140, kEmptied); }

MOMENT(tl_Brief_Cer_2c, 2) { Line("Your gunships will be equiped with basic, low-yield rockets. They cannot do much damage.", 210, "display/rocket"); }

MOMENT(tl_Brief_Cer_2c, 3) { Line("Your targets for this trial are armoured.", 280, "Targetarmour"); }

MOMENT(tl_Brief_Cer_2c, 4) { Line("Due to the dangers of explosive rockets, you will fly this trial alone.", 340, kEmptied); }

MOMENT(tl_Brief_Cer_2c, 5)
{
    Deploy(rm_Tutorial);
    // This is the field save_ship_setup writes as its second byte, so a save made after this
    // moment stores 1. It is set only when the closing moment runs.
    of(obj_Player_Info)[secondary_num] = 1;
    of(obj_Objective_Controller)[tut_next_room] = rm_Cer_9_a;
    of(obj_Objective_Controller)[tut_num] = 5;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
}
