// The dreadnought rising from Ceres; the opening shows no picture.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

// Four held lines introduce the dreadnought, and the closing moment goes directly to the battle
// room.
VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_10, 0) { Opening("We’re on full alert! A massive object is rising from the surface on an intercept course.", 70, kUnchanged); }

MOMENT(tl_Brief_Cer_10, 1) { Line("It's some kind of dreadnought, of a size we have never seen.", 140, "display/boss"); }

// Hands on 300, a gap of 90 after two of 70; the time must match where the next moment lies.
MOMENT(tl_Brief_Cer_10, 2) { Line("Initial scans indicate a weakness in its power core.", 210, "display/boss_close"); }

MOMENT(tl_Brief_Cer_10, 3) { Line("Above all else, defend the fleet.", 300, "display/zuvaz"); }

MOMENT(tl_Brief_Cer_10, 4)
{
    Deploy(rm_Cer_10_a);
}
