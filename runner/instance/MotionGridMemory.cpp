// The failed searches' components and the last paths found, of one motion grid.
#include "runner/instance/MotionGridMemory.h"

bool MotionGridMemory::KnownUnreached(int32_t startCell, int32_t goalCell, bool diagonal)
{
    if (componentEdits_ != edits_ || componentDiagonal_ != diagonal) return false;
    const int32_t start = component_[size_t(startCell)];
    return start != 0 && component_[size_t(goalCell)] != start;
}

int32_t MotionGridMemory::BeginComponent(size_t cellCount, bool diagonal)
{
    if (componentEdits_ != edits_ || componentDiagonal_ != diagonal || component_.size() != cellCount) {
        component_.assign(cellCount, 0);
        components_ = 0;
        componentEdits_ = edits_;
        componentDiagonal_ = diagonal;
    }
    return ++components_;
}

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
    p.between.assign(points.begin() + 1, points.end() - 1);
}
