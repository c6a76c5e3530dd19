// What a motion grid's searches found since its cells last changed. A failed search flooded every free cell
// reachable from its start, one component of the free cells, without the goal: a search that starts in such
// a component and aims outside it fails the same way. A search that succeeded gives the same cells between
// its ends again for ends in the same cells. Either is answered without a search until the next change of
// the cells.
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

    // True when a failed search with this rule flooded the start's component and the goal lies outside it.
    bool KnownUnreached(int32_t startCell, int32_t goalCell, bool diagonal);
    // A failed search from a cell flooded these cells (its whole component); cells are back as they were.
    template <typename Reached>
    void NoteFailure(size_t cellCount, const Reached* flooded, size_t count, bool diagonal)
    {
        const int32_t id = BeginComponent(cellCount, diagonal);
        for (size_t k = 0; k < count; ++k) component_[size_t(flooded[k].index)] = id;
    }

    // The points between the ends of the path a search between these cells with this rule found, or null.
    const std::vector<PathPoint>* KnownPath(int32_t startCell, int32_t goalCell, bool diagonal) const;
    // A search found this path (its ends the search's own points, the cells' centres between).
    void NotePath(int32_t startCell, int32_t goalCell, bool diagonal, const std::vector<PathPoint>& points);

private:
    int32_t BeginComponent(size_t cellCount, bool diagonal);

    struct FoundPath {
        uint64_t edits = ~uint64_t(0);
        int32_t startCell = 0, goalCell = 0;
        bool diagonal = false;
        std::vector<PathPoint> between;
    };
    static constexpr size_t kPaths = 4; // the last paths found, oldest replaced first

    uint64_t edits_ = 0;
    // Components flooded by failed searches, valid while componentEdits_ is edits_ and the rule is the same.
    uint64_t componentEdits_ = ~uint64_t(0);
    bool componentDiagonal_ = false;
    std::vector<int32_t> component_; // each cell's component id, 0 for a cell no failed search reached
    int32_t components_ = 0;
    FoundPath paths_[kPaths];
    size_t nextPath_ = 0;
};
