// The second refuelling at the Anchorage.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Four held lines lead straight to the mission room. Their spacing is uneven, with times of 70,
// 120, 200 and 280.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_3c, 0) { Opening("The central colony has been supressed, but rebels hold out elsewhere and our fuel reserves are drained.", 70, "display/anchorage"); }

MOMENT(tl_Brief_Cer_3c, 1) { Line("We are returning to the Anchorage for five deuterium canisters.", 120, "Water"); }

// Leaves the canister picture up; the next line then empties the slot.
MOMENT(tl_Brief_Cer_3c, 2) { Line("The rebels will know their best chance is to block our refuelling.", 200, kUnchanged); }

MOMENT(tl_Brief_Cer_3c, 3) { Line("Expect strong opposition.", 280, kEmptied); }

MOMENT(tl_Brief_Cer_3c, 4)
{
    Deploy(rm_Cer_3_c);
}
