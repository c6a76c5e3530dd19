// Readers of the running mission room for its layout: the placed instances where they stand, the ship's
// spawn, what the ship collides with, the machines that stand and their bases, the signal network's links
// and the objective list. They read only; the visit (LevelVisit) decides when.
#pragma once
#include <vector>

#include "tests/game/levels/LevelLayout.h"

namespace levels {

// The room's placed instances that are in it (awake or asleep), where they stand now.
std::vector<Placed> ReadPlaced();

// Where the ship starts: the objective controller's spawn point, else the first spawn point; false when
// the room has none.
bool ReadSpawn(Point* at);

// Every body the ship collides with (none when the room has no ship).
std::vector<BodyOutline> ReadOutlines();

// The placed machines that stand on something, with their bases.
std::vector<Stander> ReadStanders();

// The links of every placed instance: its target queue or list, and the instances it names.
std::vector<Link> ReadLinks();

// The ids the objective controller lists.
std::vector<double> ReadObjectives();

} // namespace levels
