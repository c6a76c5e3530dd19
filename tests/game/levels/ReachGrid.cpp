// The reach grid: bodies stamped at a radius, and the flood from a point.
#include "tests/game/levels/ReachGrid.h"

#include <algorithm>
#include <cmath>

namespace levels {

// Turns bodies into lists of grid cells and floods over byte masks that the caller owns. A mask
// starts from Edges, takes the cells from Near through Close, and goes to Flood, whose result
// Reached then queries. The object keeps only its sizes, so one grid serves many masks. Each mask
// needs width_ * height_ bytes in row order, as cells index it unchecked. Sizes round up: a room
// 10 wide gets 3 columns, the last centred at x = 10.
ReachGrid::ReachGrid(double width, double height)
    : width_(std::max(1, int32_t(std::ceil(width / kCell)))), height_(std::max(1, int32_t(std::ceil(height / kCell)))),
      roomWidth_(width), roomHeight_(height)
{
}

int32_t ReachGrid::CellOf(Point p) const
{
    // Floor before the cast keeps points just outside out: x = -1 gives column -1, where plain
    // truncation would give 0.
    int32_t cx = int32_t(std::floor(p.x / kCell)), cy = int32_t(std::floor(p.y / kCell));
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return -1;
    return cy * width_ + cx;
}

Point ReachGrid::CentreOf(int32_t cell) const { return {(cell % width_ + 0.5) * kCell, (cell / width_ + 0.5) * kCell}; }

std::vector<int32_t> ReachGrid::Near(const BodyOutline& body, double radius) const
{
    std::vector<int32_t> out;
    Box box = pilot::OutlineBox(body);
    // The box grown by the radius limits the distance tests to nearby cells. A body wholly off the
    // grid leaves an empty range and so an empty list.
    int32_t x0 = std::max(0, int32_t(std::floor((box.left - radius) / kCell)));
    int32_t x1 = std::min(width_ - 1, int32_t(std::floor((box.right + radius) / kCell)));
    int32_t y0 = std::max(0, int32_t(std::floor((box.top - radius) / kCell)));
    int32_t y1 = std::min(height_ - 1, int32_t(std::floor((box.bottom + radius) / kCell)));
    for (int32_t cy = y0; cy <= y1; ++cy)
        for (int32_t cx = x0; cx <= x1; ++cx) {
            int32_t cell = cy * width_ + cx;
            double d = pilot::OutlineDistance(CentreOf(cell), body);
            // With a radius, a centre exactly that far away stays open; with 0 the strict test
            // would drop centres at distance 0.
            if (radius > 0 ? d < radius : d <= 0) out.push_back(cell);
        }
    return out;
}

std::vector<uint8_t> ReachGrid::Edges(double radius) const
{
    std::vector<uint8_t> closed(size_t(width_) * size_t(height_), 0);
    for (int32_t cell = 0; cell < width_ * height_; ++cell) {
        Point c = CentreOf(cell);
        if (std::min({c.x, c.y, roomWidth_ - c.x, roomHeight_ - c.y}) < radius) closed[size_t(cell)] = 1;
    }
    return closed;
}

void ReachGrid::Close(std::vector<uint8_t>& closed, const std::vector<int32_t>& cells)
{
    for (int32_t cell : cells) closed[size_t(cell)] = 1;
}

int32_t ReachGrid::NearestOpen(const std::vector<uint8_t>& closed, Point p, double within) const
{
    int32_t best = -1;
    double near = within;
    int32_t reach = int32_t(std::ceil(within / kCell));
    int32_t px = int32_t(std::floor(p.x / kCell)), py = int32_t(std::floor(p.y / kCell));
    for (int32_t cy = std::max(0, py - reach); cy <= std::min(height_ - 1, py + reach); ++cy)
        for (int32_t cx = std::max(0, px - reach); cx <= std::min(width_ - 1, px + reach); ++cx) {
            int32_t cell = cy * width_ + cx;
            if (closed[size_t(cell)]) continue;
            // A centre exactly `within` away still counts, and of equally near cells the last in
            // row order wins.
            if (double d = pilot::Distance(CentreOf(cell), p); d <= near) near = d, best = cell;
        }
    return best;
}

std::vector<uint8_t> ReachGrid::Flood(const std::vector<uint8_t>& closed, Point from, double within) const
{
    std::vector<uint8_t> reached(closed.size(), 0);
    int32_t start = NearestOpen(closed, from, within);
    if (start < 0) return reached;
    std::vector<int32_t> stack = {start};
    reached[size_t(start)] = 1;
    while (!stack.empty()) {
        int32_t cell = stack.back();
        stack.pop_back();
        int32_t cx = cell % width_, cy = cell / width_;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                int32_t nx = cx + dx, ny = cy + dy;
                // Checking column and row apart stops a step off the right edge from wrapping to
                // the start of the next row.
                if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                size_t next = size_t(ny * width_ + nx);
                if (closed[next] || reached[next]) continue;
                // Marked when pushed, not when popped, so a cell enters the stack at most once.
                reached[next] = 1;
                stack.push_back(int32_t(next));
            }
    }
    return reached;
}

bool ReachGrid::Reached(const std::vector<uint8_t>& reached, Point p, double within) const
{
    // Rounded up so the window covers the whole distance: 10 gives 3 cells each way.
    int32_t reach = int32_t(std::ceil(within / kCell));
    int32_t px = int32_t(std::floor(p.x / kCell)), py = int32_t(std::floor(p.y / kCell));
    for (int32_t cy = std::max(0, py - reach); cy <= std::min(height_ - 1, py + reach); ++cy)
        for (int32_t cx = std::max(0, px - reach); cx <= std::min(width_ - 1, px + reach); ++cx) {
            int32_t cell = cy * width_ + cx;
            if (reached[size_t(cell)] && pilot::Distance(CentreOf(cell), p) <= within) return true;
        }
    return false;
}

} // namespace levels
