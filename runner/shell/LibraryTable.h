// The library table: the reset that every pass of the restart loop runs first, so that tables refilled in a
// pass get the same ids, the start-up's and the data-file walk's resets, and the shut-down's steps, each with
// its place in the shut-down's own order.
#pragma once
#include <span>

// A step of a library's row: its pass reset, its start-up or load reset, or one of its shut-down steps.
using LibraryStep = void (*)();

// A shut-down step: its place in the shut-down, from 1, and what it frees or saves.
struct ShutdownStep {
    int place;
    const char* name;
    LibraryStep run;
};

// One row per library (or table of the shell).
struct LibraryRow {
    const char* name;
    LibraryStep reset;              // run at the start of every pass, in the table's order; null: none
    std::span<const ShutdownStep> shutdown; // run at the end of the pass, each by its place; empty: none
    // Run first by every start-up, before the data file is read, in the table's order; null: none. What
    // must outlive the pass reset (the input state while the recording file and the pads are closed) or
    // what the pass's messages may change before the start-up (the window states).
    LibraryStep startUp = nullptr;
    // Run before every walk of a data file, in the table's order (a walk without a pass, as tests make,
    // included): empties the tables a data file fills; null: none.
    LibraryStep load = nullptr;
};
// The rows in the pass reset's order.
std::span<const LibraryRow> Runner_LibraryRows();

// Test seam: one more reset, run after the table's (tests only; null: none).
void Runner_SetPassResetTestSeam(LibraryStep reset);
// Runs every library's reset in the table's order.
void Runner_ResetPassTables();
// Runs the start-up column in the table's order.
void Runner_ResetStartUpTables();
// Runs the load column in the table's order.
void Runner_ResetLoadTables();
