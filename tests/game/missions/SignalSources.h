// What the pilot knows of who signals an objective the ship cannot do itself: the hacking base whose
// target queue names it, read from the room's wiring.
#pragma once
#include "tests/game/missions/PilotWorld.h"

namespace pilot {

// A hacking base, still on, whose successful hack signals the objective (-4: none).
double HackBaseFor(double objective);

} // namespace pilot
