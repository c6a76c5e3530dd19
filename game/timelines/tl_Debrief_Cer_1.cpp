// A two-moment debriefing: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Cer_1, 0) { Opening("Your performance in the trial was impressive. Report back to the hub.", 180, kEmptied); }

MOMENT(tl_Debrief_Cer_1, 1) { DebriefExit(); }
