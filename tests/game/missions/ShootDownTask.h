// A target shot from above at its physics body: for a target whose collision box lies apart from the body
// the shots strike (a skeleton sprite that gives the collision pass no size of its own keeps a box below the
// target's base, inside the floor it stands on, where no line of fire reaches it).
#pragma once
#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// The instance shot with the guns from a point near its body, above it rather than beside it, with room
// for the ship and a clear line to the body.
TaskPtr ShootDown(double id);

} // namespace pilot
