// A compiled step handler's dense form (game/kit/DenseEvent.h): a body that is only arithmetic on its own
// instance's place, speeds and variables, run as one loop over the rows of an object's dense block
// (DenseBlock.h) when the whole list may take it. Plain data with no C library names, for game code.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/instance/DenseRow.h"

struct DenseRun;

struct DenseForm {
    // Writes the slots of the variables the body names (at most kDenseMaxCells of them) and gives their count.
    int32_t (*cells)(int32_t* slots);
    // Runs the body over the run's rows in their order; gives how many rows it took (fewer than all when a row
    // it handed back stopped the run).
    size_t (*run)(DenseRun& run);
};

// One object's rows in one step pass.
struct DenseRun {
    DenseChunk* const* chunks;
    size_t rows;
    const int32_t* blockSlots; // the slot of each cell column of the block
    size_t blockCells;
    // A row the body cannot take here (a variable it names holds something other than a real) goes through
    // the pass's whole path, as the loop form would run it; false when the run must stop after it.
    bool (*handBack)(DenseRun& run, size_t row);
    void* pass; // the pass's own, for handBack

    // The block's cell column of a slot, or -1.
    int32_t ColumnOf(int32_t slot) const
    {
        for (size_t c = 0; c < blockCells; ++c)
            if (blockSlots[c] == slot) return static_cast<int32_t>(c);
        return -1;
    }
};
