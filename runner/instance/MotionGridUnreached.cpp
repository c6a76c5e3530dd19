// The failed searches' components of a motion grid.
#include "runner/instance/MotionGridUnreached.h"

#include <cstring>

// Remembers which cells the failed searches flooded, tied to a full copy of the grid and the
// diagonal rule. A lookup reads the component ids first and compares whole grids only when those
// ids promise an answer.
bool MotionGridUnreached::Current(const std::vector<int32_t>& cells, bool diagonal) const
{
    return !cells_.empty() && diagonal == diagonal_ && cells_.size() == cells.size() &&
           std::memcmp(cells_.data(), cells.data(), cells.size() * sizeof(int32_t)) == 0;
}

bool MotionGridUnreached::KnownUnreached(const std::vector<int32_t>& cells, int32_t startCell, int32_t goalCell,
                                         bool diagonal)
{
    if (cells_.empty() || component_.size() != cells.size()) return false;
    const int32_t start = component_[size_t(startCell)];
    if (start == 0 || component_[size_t(goalCell)] == start) return false;
    if (Current(cells, diagonal)) return true;
    // Also reached when only the diagonal rule differs; the emptied copy makes the next Begin
    // start over with ids from 1.
    cells_.clear(); // the grid changed: what was flooded before tells nothing now
    return false;
}

int32_t MotionGridUnreached::Begin(const std::vector<int32_t>& cells, bool diagonal)
{
    if (!Current(cells, diagonal)) {
        cells_ = cells;
        component_.assign(cells.size(), 0);
        components_ = 0;
        diagonal_ = diagonal;
    }
    return ++components_;
}
