// The data-structure library's settings and its one reset.
//
// DS_Reset (the library table's "data structures and buffers" row) frees and assigns fresh each of the
// library's states: the containers' tables with their ids and serials (`g_DSHandles`, DSHandles.h), the
// buffer table (`g_Buffers`, buffer/BufferTable.cpp) and the settings below (`g_DSSettings`).
// What stays outside them, and why:
// - The up-call table (`g_DSUpCalls`, DSUpCalls.h): the wiring step fills it after the reset.
// - Held only while a call runs, so never left to a next pass: a grid sort's context (`g_Sort`,
//   DSGrid.cpp) and the containers a text form's writer is inside (`g_WritePath`, DSTextForm.cpp).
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
