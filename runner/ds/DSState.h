// The data-structure library's settings and its one reset. The rest of its state is its tables: the
// containers' `g_DSHandles` (DSHandles.h) and the buffer table (buffer/BufferTable.h). A grid sort and a
// text form's writer keep what they need only while they run.
#pragma once

constexpr double DS_PRECISION_DEFAULT = 1e-08;

// The library's settings; DS_Reset assigns them fresh.
struct DSSettings {
    // Tolerance for reals in every data-structure comparison; changed only by DS_SetPrecision.
    double precision = DS_PRECISION_DEFAULT;
    // Changes only the warnings of the grids' maximum and minimum searches.
    bool releaseMode = false;
    bool operator==(const DSSettings&) const = default;
};
extern DSSettings g_DSSettings;

// Frees every container and buffer, forgets the save-area roots and puts the settings back to their start.
void DS_Reset();
