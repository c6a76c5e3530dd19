// The switch wheel turned by the ship's weight: the ship set down in a cradle on the wheel's left, which
// frees the wheel and carries its trigger point on a quarter turn (anticlockwise as seen) into the next
// trigger placed about it.
#pragma once
#include <functional>
#include <string>

#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// Quarter turns of the room's switch wheel, one cradle after another, until `done` holds.
TaskPtr TurnWheel(std::string what, std::function<bool()> done);

} // namespace pilot
