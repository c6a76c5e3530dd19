// What the failed path searches of a motion grid found: each flooded every free cell reachable from its
// start, one component of the grid's free cells, and none held the goal. While the grid's cells stay as
// they were, a search that starts in such a component and aims outside it fails the same way; this answers
// it without a search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class MotionGridUnreached {
public:
    // True when a failed search flooded the start's component, the goal lies outside it, and the cells and
    // the diagonal rule are those of that search.
    bool KnownUnreached(const std::vector<int32_t>& cells, int32_t startCell, int32_t goalCell, bool diagonal);
    // A search from a cell flooded these cells (its whole component) without reaching its goal; cells are
    // back as they were before it.
    template <typename Reached>
    void NoteFailure(const std::vector<int32_t>& cells, const Reached* flooded, size_t count, bool diagonal)
    {
        const int32_t id = Begin(cells, diagonal);
        for (size_t k = 0; k < count; ++k) component_[size_t(flooded[k].index)] = id;
    }

private:
    // Keeps the cells as they are now (starting over when they or the rule changed); the new component's id.
    int32_t Begin(const std::vector<int32_t>& cells, bool diagonal);
    bool Current(const std::vector<int32_t>& cells, bool diagonal) const;

    std::vector<int32_t> cells_;     // the grid when the components below were flooded
    std::vector<int32_t> component_; // each cell's component id, 0 for a cell no failed search reached
    int32_t components_ = 0;
    bool diagonal_ = false;
};
