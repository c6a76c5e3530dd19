// The ship's reach: the rock stamped once, each door's shut and open bodies kept as cells.
#include "tests/game/levels/LayoutReach.h"

namespace levels {

namespace {
std::vector<int32_t> CellsOf(const ReachGrid& grid, const std::vector<BodyOutline>& bodies, double radius)
{
    std::vector<int32_t> cells;
    for (const BodyOutline& body : bodies) {
        std::vector<int32_t> near = grid.Near(body, radius);
        cells.insert(cells.end(), near.begin(), near.end());
    }
    return cells;
}
} // namespace

LayoutReach::LayoutReach(const Layout& layout, double radius)
    : layout_(layout), radius_(radius), grid_(layout.width, layout.height), base_(grid_.Edges(radius))
{
    ReachGrid::Close(base_, CellsOf(grid_, layout.rock, radius));
    for (const Door& door : layout.doors) {
        shut_.push_back(CellsOf(grid_, door.shut, radius));
        open_.push_back(CellsOf(grid_, door.open, radius));
    }
}

std::vector<uint8_t> LayoutReach::Closed(const std::vector<bool>& shut) const
{
    std::vector<uint8_t> closed = base_;
    for (size_t i = 0; i < shut_.size(); ++i) ReachGrid::Close(closed, i < shut.size() && shut[i] ? shut_[i] : open_[i]);
    return closed;
}

std::vector<uint8_t> LayoutReach::From(const std::vector<bool>& shut) const
{
    if (!layout_.hasSpawn) return std::vector<uint8_t>(size_t(grid_.Width()) * size_t(grid_.Height()), 0);
    // The ship starts on its pad: the nearest cell with room for it, a little way off.
    return grid_.Flood(Closed(shut), layout_.spawn, 64);
}

bool LayoutReach::Reaches(const std::vector<uint8_t>& reached, Point p) const
{
    return grid_.Reached(reached, p, kShipNear + radius_ - kShipNarrow);
}

} // namespace levels
