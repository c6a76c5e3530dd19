// A lever tipped over by the ship's push: its top end, which carries the trigger point into the zone on
// that side, met from the other side and pushed until the lever rests over.
#pragma once
#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// The lever on the base nearest the point tipped to the right (or the left) and left there.
TaskPtr TipLever(Point base, bool toRight);

} // namespace pilot
