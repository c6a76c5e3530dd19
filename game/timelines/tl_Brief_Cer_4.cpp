// The strike on the rebel command centres: objectives and tips.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Splits the briefing into six numbered moments: the first five each pass one text with a rising
// number and a picture name, and the last names the room and sets what the player has to do there.
// The moments share no variable among themselves; the tips are written to
// obj_Objective_Controller.
VARIABLES(mission_tip);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_4, 0) { Opening("We have contained the revolt to Ceres, next comes a precision strike on the rebels' command centres.", 70, "display/ceres"); }

MOMENT(tl_Brief_Cer_4, 1) { Line("We need to access their computer networks: the command-centre locations are held in a secured databank.", 140, "display/databank"); }

MOMENT(tl_Brief_Cer_4, 2) { Line("The databanks can be hacked from a landing pad near them. Touch down and hold.", 210, "Hack"); }

MOMENT(tl_Brief_Cer_4, 3) { Line("The databank will release a memory chip. Carry it back to the Zuvaz with your grapple.", 280, "Memory"); }

MOMENT(tl_Brief_Cer_4, 4) { Line("Once we have the locations we will strike at once, before the centres can be moved.", 340, "Minerhq"); }

MOMENT(tl_Brief_Cer_4, 5)
{
    Deploy(rm_Cer_4_a);
    Objectives({"Locate rebel data store", "Return data chip to the Zuvaz", "Destroy rebel command centres"});
    // Two tips serve three objectives: slot 1 covers both finding the chip and returning it, and
    // slot 2 covers the destruction of the centres.
    of(obj_Objective_Controller)[mission_tip][1] = "Locate the data chip with the Command Centre locations.  Return it to the Zuvaz";
    of(obj_Objective_Controller)[mission_tip][2] = "Locate and destroy Omega's Command Centre's.";
}
