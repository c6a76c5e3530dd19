// A test briefing: the room's label, then the room.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Track, 0) { Opening("Test level - Time track for speed balancing", 30, kEmptied); }

MOMENT(tl_Brief_Track, 1)
{
    Deploy(rm_Track);
}
