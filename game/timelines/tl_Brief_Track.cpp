// A test briefing: the room's label, then the room.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Brief_Track, 0) { Opening("Test level - Time track for speed balancing", 30, kEmptied); }

MOMENT(tl_Brief_Track, 1)
{
    Deploy(rm_Track);
}
