// A three-moment debriefing: two lines of the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Cer_4, 0) { Opening("You've done a fine job destroying their command centres. The rebels are in disarray.", 180, kUnchanged); }

MOMENT(tl_Debrief_Cer_4, 1) { DebriefLine("We must now act quickly, before they regroup.", 350); }

MOMENT(tl_Debrief_Cer_4, 2) { DebriefExit(); }
