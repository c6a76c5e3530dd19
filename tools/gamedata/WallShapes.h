// The rooms' wall bodies as the walls' tiles see them: each placed instance of an invisible solid body (the
// blockout shapes the rooms are built from) with its collision shape in room pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/gamedata/CatalogueRows.h"

namespace gamedata {

struct WallPoint {
    double x, y;
};

// A placed body's collision shape in room pixels: a circle (centre, radius) or a polygon.
struct WallShape {
    bool circle = false;
    WallPoint centre{0, 0};
    double radius = 0;
    std::vector<WallPoint> points;
};

struct WallBounds {
    double left, top, right, bottom;
};

struct WallBody {
    int32_t room;
    WallShape shape;
    WallBounds bounds;
};

// Every wall body of the catalogue's rooms, in table order.
std::vector<WallBody> WallBodies(const Catalogue& catalogue);

// A box: four corners, each on the bounds' corners.
bool WallIsBox(const WallBody& wall);

// Whether the point lies inside the shape.
bool WallHolds(const WallShape& shape, WallPoint p);

} // namespace gamedata
