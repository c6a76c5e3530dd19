// The Ceres tunnel flight; the line at 140 lets the timeline run on; the tutorial comes first.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Leads through six lines to the tutorial, with the tunnel room stored for afterwards. Five of the
// moments stop the timeline; the tunnel line does not, so the checkpoint line follows by time
// alone.
VARIABLES(TUTORIAL, mission_tip, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_1, 0) { Opening("Good Morning Cadets.  Those of you that made it through the asteroid trial, welcome to the second trial.", 70, "display/ceres"); }

MOMENT(tl_Brief_Cer_1, 1) { Line("This time we are in the low gravity of the dwarf planet Ceres.", 140, kUnchanged); }

// The false skips the stop. The text stays up only for the time between this moment and the next,
// from 140 to 210.
MOMENT(tl_Brief_Cer_1, 2) { Line("The planet has been heavily mined for minerals, and for the fuel that keeps the fleet flying.", 210, "display/tunnel", false); }

MOMENT(tl_Brief_Cer_1, 3) { Line("You will negotiate a series checkpoints through the mining tunnels, ending with a landing on a base.", 280, "display/gate_1"); }

MOMENT(tl_Brief_Cer_1, 4) { Line("The final base is indicated with a chequered flag. Land softly.", 350, "CheckBase"); }

// Keeps the chequered-flag base picture from the line before.
MOMENT(tl_Brief_Cer_1, 5) { Line("And watch where you're flying, these mines are still worked. Keep clear of the machinery.", 400, kUnchanged); }

MOMENT(tl_Brief_Cer_1, 6)
{
    Deploy(rm_Tutorial);
    // Deploy sets only the briefing screen's next room, so the room to follow the tutorial is
    // written on the controller.
    of(obj_Objective_Controller)[tut_next_room] = rm_Cer_1_a;
    of(obj_Objective_Controller)[tut_num] = 4;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
    of(obj_Objective_Controller)[mission_tip][0] = "Find the blue Fuel canisters and return the to the Zuvaz.  If the canister is destroyed you will fail.";
}
