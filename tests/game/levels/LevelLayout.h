// A mission room's layout as the level checks and the layout pictures see it: what the ship collides with
// (the rock, and each door's pieces shut and open), the placed instances, the machines that stand, the
// links of its signal network, the ship's spawn and the objectives. It is read from the running room
// (LevelVisit) and holds plain values only, so that the checks run on it after the game has gone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/missions/BodyOutlines.h"

namespace levels {

using pilot::BodyOutline;
using pilot::Box;
using pilot::Point;

// What a placed object is to the checks and the pictures (ThingKinds.h says which is which).
enum class ThingKind { Rock, Door, Turret, Machine, Cargo, Spawner, Zone, Relay, Other };

// A placed instance as the room made it.
struct Placed {
    double id = -4;
    int32_t object = -1;
    std::string name; // the object's
    Point at;
    ThingKind kind = ThingKind::Other;
    Box box; // its body's box for rock, its sprite's (or its position) for the rest
    bool drawn = false; // visible with a sprite or a skeleton of its own
};

// A door, a barrier, a barricade: a placed instance of a kind that a puzzle opens, with what the ship meets
// of it shut and open.
struct Door {
    double id = -4;
    std::string name;
    Point at;
    std::vector<double> pieces; // the door itself and the instances that make its body
    std::vector<BodyOutline> shut, open;
    bool shutSettled = true, openSettled = true; // whether it came to rest shut, and open, in the time given
};

// A machine that stands on something: its base (the point of its body or sprite furthest along its own
// down) and that down.
struct Stander {
    double id = -4;
    std::string name;
    Point at, base, down;
    double halfWidth = 0;    // of its base, across its down
    std::vector<double> own; // the pieces it made (its hit point, its parts), which it cannot stand on
};

struct Link {
    double from = -4, to = -4;
    bool signal = true; // a signal it sends (target queues and lists), else an instance it points at
};

struct Layout {
    std::string room;
    double width = 0, height = 0;
    bool hasSpawn = false;
    Point spawn;
    std::vector<BodyOutline> rock; // every body the ship meets that is no door's
    std::vector<Door> doors;
    std::vector<Placed> placed;
    std::vector<Stander> standers;
    std::vector<Link> links;
    std::vector<double> objectives; // the objective controller's list
    std::vector<std::string> problems; // what went wrong reading the room (it ended, it had no ship)
};

} // namespace levels
