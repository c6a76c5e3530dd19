// The data-structure library's state record and its one reset.
//
// DS_Reset (the library table's "data structures and buffers" row) assigns `g_DS` fresh, which frees all it
// owns: the containers' tables with their ids and serials (`handles`, DSHandles.h), the buffer table
// (`buffers`, buffer/BufferTable.h) and the settings. Held only while a call runs, so empty between calls:
// a grid sort's context (`sort`, DSGrid.cpp) and the containers a text form's writer is inside
// (`writePath`, DSTextForm.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runner/ds/DSHandles.h"

class IBuffer;

constexpr double DS_PRECISION_DEFAULT = 1e-08;

// The library's settings; DS_Reset assigns them fresh.
struct DSSettings {
    // Tolerance for reals in every data-structure comparison; changed only by DS_SetPrecision.
    double precision = DS_PRECISION_DEFAULT;
    // Changes only the warnings of the grids' maximum and minimum searches.
    bool releaseMode = false;
    bool operator==(const DSSettings&) const = default;
};

// Context of a grid's row comparison: set just before a sort, read by DS_CompareForSort.
struct DSGridSort {
    const CDS_Grid* grid = nullptr;
    int32_t column = 0;
    int32_t direction = 1;
};

struct DSState {
    DSSettings settings;
    DSHandles handles;
    std::vector<std::unique_ptr<IBuffer>> buffers; // the buffer table: its size is the table's capacity, a null slot empty
    DSGridSort sort;
    // Structures being written on the current path: a marked value naming one of them is written as
    // unsupported.
    std::vector<const void*> writePath;
};
// Never destroyed: the containers it owns hold values whose release reaches other libraries' tables, which
// may go first at process exit.
extern DSState& g_DS;

// Frees every container and buffer, forgets the save-area roots and puts the settings back to their start.
void DS_Reset();
