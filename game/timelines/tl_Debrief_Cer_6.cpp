// A three-moment debriefing: two lines of the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Cer_6, 0) { Opening("Well done Rezuzad, the central reactor cluster is shut down.", 180, kUnchanged); }

MOMENT(tl_Debrief_Cer_6, 1) { DebriefLine("We have totalt control of the power distribution on Ceres.", 350); }

MOMENT(tl_Debrief_Cer_6, 2) { DebriefExit(); }
