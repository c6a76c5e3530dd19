// The databank deep in the tunnels of Ceres.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Passes four texts in moments 0 to 3 and ends by naming the room in moment 4. The variable list
// is empty because no moment reads or writes an instance variable.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_8, 0) { Opening("The rebels are in retreat, falling back into the depths of Ceres.", 70, "display/ceres"); }

MOMENT(tl_Brief_Cer_8, 1) { Line("In their haste they’ve left a databank exposed. It may show who supplies them.", 140, "display/databank"); }

MOMENT(tl_Brief_Cer_8, 2) { Line("It’s deep within the tunnel system. Extract its memory chip.", 210, "Memory"); }

MOMENT(tl_Brief_Cer_8, 3) { Line("Once you’ve carried the chip back to the surface, the Zuvaz will be waiting for it.", 280, "display/zuvaz"); }

MOMENT(tl_Brief_Cer_8, 4)
{
    // Only the room is set here; this timeline gives no objectives or tips.
    Deploy(rm_Cer_8_a);
}
