// The dry docks and the fuel depot in the asteroid belt.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Tells the whole briefing over a single picture, then closes into the mission room. The opening
// sets the asteroid picture and the later lines leave the slot alone, so a new picture on one of
// them would stay for those after it.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Ast_5, 0) { Opening("A recon squadron on patrol has spotted makeshift dry docks in the asteroid belt.", 70, "display/asteroids"); }

MOMENT(tl_Brief_Ast_5, 1) { Line("We’re not sure how yet, but the Miners can now build capital ships.", 140, kUnchanged); }

MOMENT(tl_Brief_Ast_5, 2) { Line("We cannot allow them to develop a navy while the fleet fights in the Antares sector.", 210, kUnchanged); }

MOMENT(tl_Brief_Ast_5, 3) { Line("Your first target is the dry docks.", 280, kUnchanged); }

MOMENT(tl_Brief_Ast_5, 4) { Line("Then you will locate their main fuel depot and destroy it.", 340, kUnchanged); }

MOMENT(tl_Brief_Ast_5, 5)
{
    // Closing empties the picture slot, which ends the asteroid picture.
    Deploy(rm_Ast_5_a);
}
