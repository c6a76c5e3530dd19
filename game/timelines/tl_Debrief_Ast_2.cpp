// A two-moment debriefing: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Debrief_Ast_2, 0) { Opening("Congratulations on completing your second trial, Cadet.", 180, kEmptied); }

MOMENT(tl_Debrief_Ast_2, 1) { DebriefExit(); }
