// The lever pulled over by the hook: the ship takes the lever's top on its chain, pulls it over to one side
// until its trigger point lies in the zone that side, and lets it go.
#pragma once
#include <functional>
#include <string>

#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// The lever on the base (-4: the room's one lever) pulled over to the left (`side` -1) or the right (1) until
// `done` holds.
TaskPtr PullLever(double base, int side, std::string what, std::function<bool()> done);

} // namespace pilot
