// The last paths found by one motion grid's searches.
#include "runner/instance/MotionGridMemory.h"

// Answers repeated searches from a small ring of slots; an entry counts only while its edit stamp
// equals the current one, so one counter step outdates all of them.
const std::vector<PathPoint>* MotionGridMemory::KnownPath(int32_t startCell, int32_t goalCell, bool diagonal) const
{
    for (const FoundPath& p : paths_)
        if (p.edits == edits_ && p.startCell == startCell && p.goalCell == goalCell && p.diagonal == diagonal)
            return &p.between;
    return nullptr;
}

void MotionGridMemory::NotePath(int32_t startCell, int32_t goalCell, bool diagonal,
                                const std::vector<PathPoint>& points)
{
    FoundPath& p = paths_[nextPath_];
    nextPath_ = (nextPath_ + 1) % kPaths;
    p.edits = edits_;
    p.startCell = startCell, p.goalCell = goalCell;
    p.diagonal = diagonal;
    // Drops both ends, which vary within a cell; needs at least two points.
    p.between.assign(points.begin() + 1, points.end() - 1);
}
