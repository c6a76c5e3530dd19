// The outlines of what a ship collides with, read from the room's physics world: every fixture of an
// enabled fixed or driven body (walls, blockout, doors and barriers as they stand now) that the ship's own
// fixtures would collide with, in room pixels, with the id of the instance that owns it. The pilot's map
// and the level layout checks both read the room through it.
#pragma once
#include <vector>

#include "tests/game/missions/PilotWorld.h"

class b2Body;

namespace pilot {

struct BodyOutline {
    std::vector<Point> points; // a polygon's corners, an edge's or a chain's points, a circle's centre
    double radius = 0;         // a circle's, 0 for the others
    bool closed = true;        // false for an edge or a chain, which bound nothing
    double owner = -4;         // the owning instance's id (-4: none)
};

// The fixtures of the current room's world that the ship's body collides with, its own never; none where
// the room has no world or the ship no body.
std::vector<BodyOutline> ReadBodyOutlines(b2Body* shipBody);

// Distance from the point to the outline: 0 inside a closed one (the library keeps its polygons convex).
double OutlineDistance(Point p, const BodyOutline& outline);

// The box round the outline, a circle's whole.
Box OutlineBox(const BodyOutline& outline);

} // namespace pilot
