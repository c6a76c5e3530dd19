// The last paths a motion grid's searches found since its cells last changed: a search between the same two
// cells with the same rule gives the same cells between its ends again, without a search, until the next
// change of the cells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/instance/Path.h"

class MotionGridMemory {
public:
    // Every change of the grid's cells (outside a search, which puts them back) comes here first.
    void Forget()
    {
        ++edits_;
    }

    // The points between the ends of the path a search between these cells with this rule found, or null.
    const std::vector<PathPoint>* KnownPath(int32_t startCell, int32_t goalCell, bool diagonal) const;
    // A search found this path (its ends the search's own points, the cells' centres between).
    void NotePath(int32_t startCell, int32_t goalCell, bool diagonal, const std::vector<PathPoint>& points);

private:
    struct FoundPath {
        uint64_t edits = ~uint64_t(0);
        int32_t startCell = 0, goalCell = 0;
        bool diagonal = false;
        std::vector<PathPoint> between;
    };
    static constexpr size_t kPaths = 4; // the last paths found, oldest replaced first

    uint64_t edits_ = 0;
    FoundPath paths_[kPaths];
    size_t nextPath_ = 0;
};
