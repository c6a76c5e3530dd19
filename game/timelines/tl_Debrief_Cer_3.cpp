// A three-moment debriefing: two lines of the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Cer_3, 0) { Opening("Well done Vexa. The fuel you brought back now keeps the fleet flying.", 180, kUnchanged); }

MOMENT(tl_Debrief_Cer_3, 1) { DebriefLine("We have contained the revolt to Ceres; next comes a precision strike on the rebels' command centres.", 350); }

MOMENT(tl_Debrief_Cer_3, 2) { DebriefExit(); }
