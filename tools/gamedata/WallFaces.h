// Which faces of a room's rock meet open space. The walls' tiles draw their rim only along those, so that
// two bodies meeting inside solid rock read as one rock, with no seam where a ledge would seem to be.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "tools/gamedata/WallShapes.h"

namespace gamedata {

enum class WallSide { Top, Bottom, Left, Right };

// How far outside a face the rock is looked for, and how finely a shape's outline is judged: each edge of
// a polygon in kSegmentsPerEdge stretches, a circle's round in kCircleSegments.
constexpr double kFaceProbe = 1.5;
constexpr int kSegmentsPerEdge = 8;
constexpr int kCircleSegments = 32;

class WallFaces {
public:
    // The walls of one room.
    explicit WallFaces(std::vector<const WallBody*> walls);

    // Whether the point lies in one of the room's walls other than `self`.
    bool Solid(WallPoint p, const WallBody* self) const;

    // The stretches of a box's side, as from..to along it (x for the top and bottom, y for the sides), that
    // face open space.
    std::vector<std::pair<double, double>> OpenStretches(const WallBody& box, WallSide side) const;

    // A shape's outline in segments, in the order of its edges (a circle's from angle 0 on): whether each
    // faces open space.
    std::vector<bool> OpenSegments(const WallBody& wall) const;

private:
    static constexpr double kBucket = 256;
    std::vector<const WallBody*> walls_;
    std::map<std::pair<int, int>, std::vector<size_t>> buckets_;
};

} // namespace gamedata
