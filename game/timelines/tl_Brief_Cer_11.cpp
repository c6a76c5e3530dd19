// The strike that ends the revolt; the opening shows no picture.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Cer_11, 0) { Opening("This revolt ends today.", 70, kUnchanged); }

MOMENT(tl_Brief_Cer_11, 1) { Line("Strike the targets we have marked for you.", 140, "display/boss"); }

MOMENT(tl_Brief_Cer_11, 2) { Line("Then fly straight back to the Zuvaz.", 210, "display/boss_close"); }

MOMENT(tl_Brief_Cer_11, 3) { Line(".", 300, "display/zuvaz"); }

MOMENT(tl_Brief_Cer_11, 4)
{
    Deploy(rm_Cer_11_a);
}
