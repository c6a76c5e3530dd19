// A drop-off that is no objective of its own fed its cargo (a reactor whose fuel opens the way to one):
// a cargo it takes carried to it, or the dispenser that puts one out landed on first.
#pragma once
#include <functional>
#include <string>

#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// The drop-off fed until `fed` holds.
TaskPtr Feed(double dropOff, std::function<bool()> fed);

} // namespace pilot
