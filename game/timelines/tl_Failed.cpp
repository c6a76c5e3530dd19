// The debriefing of every failed mission: the verdict, then the exit face leading to the hub.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Failed, 0) { Opening("You have failed your mission. Return to the hub and try again.", 180, kEmptied); }

MOMENT(tl_Failed, 1) { DebriefExit(); }
