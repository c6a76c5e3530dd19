// Where a ship of a given radius can go in a room: a grid of 4-pixel cells over the room, a cell closed
// where its centre lies within the radius of a body (or of the room's edge), and the cells a flood from the
// spawn reaches through open cells (a step to any of the eight neighbours).
#pragma once
#include <cstdint>
#include <vector>

#include "tests/game/levels/LevelLayout.h"

namespace levels {

class ReachGrid {
public:
    static constexpr double kCell = 4;

    ReachGrid(double width, double height);
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The cell holding the point (-1 outside the room) and a cell's centre.
    int32_t CellOf(Point p) const;
    Point CentreOf(int32_t cell) const;

    // The cells whose centre lies within `radius` of the body (inside it with 0).
    std::vector<int32_t> Near(const BodyOutline& body, double radius) const;
    // The grid with the room's edges closed at the radius and nothing else.
    std::vector<uint8_t> Edges(double radius) const;
    static void Close(std::vector<uint8_t>& closed, const std::vector<int32_t>& cells);

    // The cells reached from the open cell nearest the point (within `within`); all 0 when there is none.
    std::vector<uint8_t> Flood(const std::vector<uint8_t>& closed, Point from, double within) const;
    // The open cell nearest the point, within the distance; -1 when there is none.
    int32_t NearestOpen(const std::vector<uint8_t>& closed, Point p, double within) const;
    // Whether a reached cell's centre lies within the distance of the point.
    bool Reached(const std::vector<uint8_t>& reached, Point p, double within) const;

private:
    int32_t width_ = 0, height_ = 0;
    double roomWidth_ = 0, roomHeight_ = 0;
};

} // namespace levels
