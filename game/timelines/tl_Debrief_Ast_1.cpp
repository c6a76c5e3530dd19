// A two-moment debriefing: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Debrief_Ast_1, 0) { Opening("Congratulations on completing your first trial, Cadet. Report back to the hub.", 180, kEmptied); }

MOMENT(tl_Debrief_Ast_1, 1) { DebriefExit(); }
