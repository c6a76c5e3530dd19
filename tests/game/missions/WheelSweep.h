// The ground a switch wheel's cradles sweep as it turns: the cradles are bodies that move (none of the
// map's walls), but they swing round a fixed hub, so the pilot keeps to the outside of the whole round,
// as a player steers clear of the wheel, unless it means to land in a cradle.
#pragma once
#include <vector>

#include "tests/game/missions/BodyOutlines.h"

namespace pilot {

// One outline per switch wheel in the room: the round its cradles' plates sweep, and above it as far as a
// cargo on the hook hangs below the ship, owned by the wheel.
std::vector<BodyOutline> WheelSweeps();

} // namespace pilot
