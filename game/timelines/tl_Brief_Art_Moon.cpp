// A test briefing: the room's label, then the room.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Brief_Art_Moon, 0) { Opening("Moon level for Screenshots", 30, kEmptied); }

MOMENT(tl_Brief_Art_Moon, 1)
{
    Deploy(art_Moon);
}
