// The library table: the reset that every pass of the restart loop runs first, so that tables refilled in a
// pass get the same ids, and the shut-down's steps, each with its place in the shut-down's own order.
#pragma once
#include <span>

using PassResetFunction = void (*)();

struct LibraryRow {
    int shutdownPlace;          // the shut-down step's place in the shut-down, from 1; 0 for no step
    const char* name;
    PassResetFunction reset;    // run at the start of every pass, in the table's order; null: none
    PassResetFunction shutdown; // run at the end of the pass; null: none
};
// The rows in the pass reset's order.
std::span<const LibraryRow> Runner_LibraryRows();

// Test seam: one more reset, run after the table's (tests only; null: none).
void Runner_SetTestPassReset(PassResetFunction reset);
// Runs every library's reset in the table's order.
void Runner_ResetPassTables();
