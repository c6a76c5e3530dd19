// The reach of the player's ship over a layout, with any choice of its doors shut. The ship is obj_Player's
// hull (the polygon of game/assets/objects.tsv): 26.8 pixels across at its narrowest, side-on, and 18.4
// pixels from its centre to its furthest corner. A way shut is judged at the narrow size (a gap the ship
// could slip through side-on is no shut way), a way open at the turning size (the ship must fit whichever
// way it faces).
#pragma once
#include <cstdint>
#include <vector>

#include "tests/game/levels/LevelLayout.h"
#include "tests/game/levels/ReachGrid.h"

namespace levels {

constexpr double kShipNarrow = 13.5; // half the hull's least width
constexpr double kShipTurning = 18.5; // the hull's furthest point from its centre
// How near a reached cell must come to an instance's origin for the ship to have reached it.
constexpr double kShipNear = 40;

class LayoutReach {
public:
    LayoutReach(const Layout& layout, double radius);
    const ReachGrid& Grid() const { return grid_; }
    // The closed cells with the doors of `shut` shut (their shut bodies) and every other door open.
    std::vector<uint8_t> Closed(const std::vector<bool>& shut) const;
    // The cells the ship reaches from the spawn that way.
    std::vector<uint8_t> From(const std::vector<bool>& shut) const;
    // Whether the ship reaches the point that way.
    bool Reaches(const std::vector<uint8_t>& reached, Point p) const;

private:
    const Layout& layout_;
    double radius_;
    ReachGrid grid_;
    std::vector<uint8_t> base_; // the edges and the rock
    std::vector<std::vector<int32_t>> shut_, open_;
};

} // namespace levels
