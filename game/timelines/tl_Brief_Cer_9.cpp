// The strike on the rebellion's leader; the deploy room is rm_Cer_5_a.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Passes six texts in moments 0 to 5, each with a larger number than the one before, from 70 to
// 390, and then deploys in moment 6. It writes no objectives or tips, so its instructions to the
// player are in the texts alone.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_9, 0) { Opening("It’s time to strike at the leadership of the rebellion.", 70, "display/ceres"); }

MOMENT(tl_Brief_Cer_9, 1) { Line("Our spies have infiltrated the rebel ranks and found the leader's hideout.", 140, kUnchanged); }

MOMENT(tl_Brief_Cer_9, 2) { Line("We need to moving quickly: a marine strike team is being prepared.", 210, "display/marine_apc"); }

// This name has no display/ prefix, unlike those around it; it is the same string that
// tl_Brief_Cer_5 passes with its own text about flares.
MOMENT(tl_Brief_Cer_9, 3) { Line("Pick up the strike team from the Hermione and carry it to the landing site marked with flares.", 280, "Flare"); }

MOMENT(tl_Brief_Cer_9, 4) { Line("Cover them and give any additional assistance until the leader is secured and they reach the extraction site.", 340, "display/marine_apc"); }

MOMENT(tl_Brief_Cer_9, 5) { Line("Pick the strike team up at the end and fly back to the Zuvaz.", 390, "display/zuvaz"); }

MOMENT(tl_Brief_Cer_9, 6)
{
    Deploy(rm_Cer_5_a);
}
