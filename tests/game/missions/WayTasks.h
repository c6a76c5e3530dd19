// Tasks for the ways a room's puzzles open: a door passed that a laser trip opens (and something else may
// shut again while the ship comes), a clock that drives a door started again, and a task on a placed
// instance the catalogue gives no id of its own (an authored target, a cell), found by its object nearest a
// point once the ship is in the room.
#pragma once
#include <cstdint>

#include "tests/game/missions/MissionTasks.h"

namespace pilot {

// Flown into the trip's beam at `trip` while the door stands shut, through the open door to `beyond`.
TaskPtr Through(Point trip, double door, Point beyond);
// Where a clock that works a door has stopped with the door shut for good (the door told to open for good
// and, in the same moment, shut by the clock's last tick before it stopped), the ship flown into the
// off-trigger that starts the clock again, until it runs; with the door told to open or the clock running, done.
TaskPtr Restart(double clock, double door, double trigger);
// The instance of the object nearest the point destroyed with the guns.
TaskPtr DestroyNear(int32_t object, Point near);
// The cargo of the object nearest the point (where the room lays it) carried to the drop-off.
TaskPtr CarryNear(int32_t object, Point near, double drop);

} // namespace pilot
