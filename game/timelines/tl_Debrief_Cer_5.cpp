// A three-moment debriefing: two lines of the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Cer_5, 0) { Opening("Your actions have been decisive: the central colony is under our control.", 180, kUnchanged); }

MOMENT(tl_Debrief_Cer_5, 1) { DebriefLine("We must now route out the heart of this rebellion and find its mastermind.", 350); }

MOMENT(tl_Debrief_Cer_5, 2) { DebriefExit(); }
