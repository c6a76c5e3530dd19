// A two-moment debriefing: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Debrief_Cer_1, 0) { Opening("Your performance in the trial was impressive. Report back to the hub.", 180, kEmptied); }

MOMENT(tl_Debrief_Cer_1, 1) { DebriefExit(); }
