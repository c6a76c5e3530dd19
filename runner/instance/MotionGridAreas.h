// The areas of a motion grid: its free cells joined through their straight neighbours. Two free cells are
// joined by a search's path exactly when they lie in one area, with or without diagonal steps (a diagonal
// step is taken only past two free sides, so it joins nothing the straight steps do not). The areas are
// found at the first question after a change of the cells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class MotionGridAreas {
public:
    // Every change of the grid's cells comes here first.
    void Forget() { known_ = false; }
    // True when the free cells a and b (indices i * rows + j) lie in one area of these cells.
    bool Joined(const std::vector<int32_t>& cells, int32_t columns, int32_t rows, int32_t a, int32_t b);

private:
    struct Run {
        int32_t begin, end, id; // rows [begin, end) of one column, free
    };
    void Find(const std::vector<int32_t>& cells, int32_t columns, int32_t rows);
    int32_t Root(int32_t run);
    void Join(int32_t a, int32_t b);

    bool known_ = false;
    std::vector<int32_t> runOf_;  // each cell's run, -1 for a blocked cell
    std::vector<int32_t> parent_; // the runs' union-find links
    std::vector<Run> previous_, current_;
};
