// The refuelling on Ceres: objectives, tips and the tutorial before the mission.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Runs six held lines, then closes with more than a room change: it lists the objectives, stores
// where the tutorial leads and fills two mission tips. The objective list belongs to the briefing
// screen, the rest to obj_Objective_Controller.
VARIABLES(TUTORIAL, mission_tip, tut_next_room, tut_num);

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_3, 0) { Opening("The unprovoked attack by the Ceres Miners has left the fleet nearly out of deuterium fuel.", 70, "display/walker"); }

MOMENT(tl_Brief_Cer_3, 1) { Line("The Zuvaz and Hermione are on station above the Anchorage, which refuses to refuel us. The Miners are close to revolt.", 140, "display/anchorage"); }

// The anchorage picture from the previous line stays up here.
MOMENT(tl_Brief_Cer_3, 2) { Line("We must refuel at all costs.", 210, kUnchanged); }

MOMENT(tl_Brief_Cer_3, 3) { Line("You will negotiate the tunnels below the anchorage, find the deuterium canisters and bring them back.", 280, "Water"); }

MOMENT(tl_Brief_Cer_3, 4) { Line("Your Gunship is equip with a grapple cable. It deploys by itself when you hover over a target.", 350, "display/pickup"); }

MOMENT(tl_Brief_Cer_3, 5) { Line("Be careful with the canisters, they break after too many knocks. All of them must come back.", 420, "Water"); }

MOMENT(tl_Brief_Cer_3, 6)
{
    Deploy(rm_Tutorial);
    // Deploy does not touch the objective list, so these two entries remain beside the closing
    // frame.
    Objectives({"Locate fuel canisters", "Return fuel canisters to the Zuvaz"});
    of(obj_Objective_Controller)[tut_next_room] = 96;
    of(obj_Objective_Controller)[tut_num] = 3;
    of(obj_Objective_Controller)[TUTORIAL] = 1;
    // Elements 1 and 2 get the same text, so a change of wording has to be made twice. Element 0
    // is not written here.
    of(obj_Objective_Controller)[mission_tip][1] = "Locate the Blue fuel canisters and return them the the Zuvaz.  If they are destroyed you will fail.";
    of(obj_Objective_Controller)[mission_tip][2] = "Locate the Blue fuel canisters and return them the the Zuvaz.  If they are destroyed you will fail.";
}
