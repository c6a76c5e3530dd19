// A test briefing: the room's label, then the room.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

FILE_LOCAL_BEGIN
using namespace briefing;
FILE_LOCAL_END;

MOMENT(tl_Brief_Art_Mars, 0) { Opening("Mars level for Screenshots", 30, kEmptied); }

MOMENT(tl_Brief_Art_Mars, 1)
{
    Deploy(art_Mars);
}
