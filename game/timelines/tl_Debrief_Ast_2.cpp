// A two-moment debriefing: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Debrief_Ast_2, 0) { Opening("Congratulations on completing your second trial, Cadet.", 180, kEmptied); }

MOMENT(tl_Debrief_Ast_2, 1) { DebriefExit(); }
