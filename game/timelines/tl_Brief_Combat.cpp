// A test briefing: the room's label, then the room.
#include "game/kit/Kit.h"
#include "game/timelines/BriefingMoments.h"

VARIABLES();

using namespace briefing;

MOMENT(tl_Brief_Combat, 0) { Opening("Test level - Combat Testbed", 30, kEmptied); }

MOMENT(tl_Brief_Combat, 1)
{
    Deploy(rm_Test_Combat);
}
