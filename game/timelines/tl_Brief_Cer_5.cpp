// The marines' landing in the colony: objectives and tips.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Passes one text per moment in moments 0 to 4, then in moment 5 names the room and hands over the
// objectives and tips. The number given with each text rises by 70 as far as 280 and then by 60 to
// 340.
VARIABLES(mission_tip);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_5, 0) { Opening("Despite the destruction of their command centres the revolt goes on. Our orders are to end it by any means.", 70, "display/colony"); }

MOMENT(tl_Brief_Cer_5, 1) { Line("We need to deploy marines from the Hermione, secure the colony and impose martial law.", 140, "display/marine_apc"); }

MOMENT(tl_Brief_Cer_5, 2) { Line("Pick up the Marine APCs and carry them to the landing sites marked by flares.", 210, "Flare"); }

MOMENT(tl_Brief_Cer_5, 3) { Line("Once the city is secure you will seal the old tunnels by restoring power to the security doors.", 280, "display/door_power"); }

MOMENT(tl_Brief_Cer_5, 4) { Line("Land at the power dispenser and carry the power units to the base stations on the doors.", 340, "display_power_dispenser"); }

MOMENT(tl_Brief_Cer_5, 5)
{
    // The room's number does not follow the timeline's: briefing 5 leads to rm_Cer_6_a, so one
    // cannot be worked out from the other.
    Deploy(rm_Cer_6_a);
    Objectives({"Collect Marine APCs", "Carry them to the landing sites", "Collect energy cells", "Deploy them to base plates to close the doors"});
    // Slot 1 serves the first two of the four objectives, the APC run, and slot 2 the last two,
    // the doors.
    of(obj_Objective_Controller)[mission_tip][1] = "Collect the APCs from the Hermione and deploy them at the drop zones. Escort them to their targets.";
    of(obj_Objective_Controller)[mission_tip][2] = "Collect power units and attach them to the base units to close the doors.  Turrets can be deployed to assist.";
}
