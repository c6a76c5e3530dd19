// The waypoint: an invisible navigation node that the ship, cargo and drones look for.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_WayPoint, Create) {}
