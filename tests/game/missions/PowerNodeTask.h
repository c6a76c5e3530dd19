// An unpowered power node given a power unit (which powers it and sends its off signal): a unit that is
// out carried into the node's body, or the power dispenser nearest the node landed on first.
#pragma once
#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// The node powered: done once it has power.
TaskPtr PowerNode(double node);

} // namespace pilot
