// The overload of the central reactors: objectives and tips.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Spreads its texts over moments 0 to 5 and leaves the hand-over to moment 6, where the room, the
// objectives and the tips are set together. The third argument of a text is either a picture name
// or one of the constants kUnchanged and kEmptied.
VARIABLES(mission_tip);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_6, 0) { Opening("The entire of Ceres has rejected martial law, and our hold on the central colony is perilous.", 70, "display/ceres"); }

MOMENT(tl_Brief_Cer_6, 1) { Line("This revolt has been too well supplied. Someone is masterminding it.", 140, kUnchanged); }

MOMENT(tl_Brief_Cer_6, 2) { Line("We must take drastic measures to restore control.", 210, kEmptied); }

MOMENT(tl_Brief_Cer_6, 3) { Line("You will proceed through the deeper tunnels to the central power reactors.", 280, "display/reactor"); }

MOMENT(tl_Brief_Cer_6, 4) { Line("Collect the Uranium fuel cells from the dispenser and drop them into the reactors to overload them.", 340, "display/uranium_dispenser"); }

// This sixth text carries 390, 50 above the one before, and puts the hand-over in moment 6 so that
// the moment numbers run on without a gap.
MOMENT(tl_Brief_Cer_6, 5) { Line("Expect strong enemy opposition down there.", 390, kEmptied); }

MOMENT(tl_Brief_Cer_6, 6)
{
    Deploy(rm_Cer_7_a);
    Objectives({"Locate the Main Reactors.", "Use Uranium fuel to overload them."});
    // Each of the two objectives has its own tip here, in the same order.
    of(obj_Objective_Controller)[mission_tip][1] = "Find your way through the tunnels to the Reactor Cluster.";
    of(obj_Objective_Controller)[mission_tip][2] = "Locate Uranimum Cores and drop them into each Reactor to overload them.";
}
