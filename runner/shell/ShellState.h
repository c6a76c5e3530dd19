// The shell's per-pass state: the game step's survey, the cursor image, the queued saved-game load and the
// refused debugger port, assigned fresh by the shell's reset.
//
// Shell_ResetState, the first row of the library table, deletes a buffer the queued load made, then assigns
// `g_Shell` fresh.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The library's other state stays beside the code that keeps it (tools/globals/list_globals.py lists it).
// Process-wide, kept across passes: the process state `g_Runner` (RunnerState.h; the shell's reset clears
// its run and quit flags), the options of the command line and the data file, the game file, the crash
// handlers, the temporary folder and the test seams. Put back by other rows of the library table: the
// interaction settings, the dialogs, the rooms, the layers, the action built-ins and the file built-ins,
// each by its own row; the gamepads and the input recording at the input start-up.
struct ShellState {
    // What the game step's survey of the instances found, read by the passes after it.
    struct Step {
        bool physicsWorld = false; // set by the motion pass: the collision pass does not run then
        bool anyTimeline = false;
        bool anyPath = false;
        bool operator==(const Step&) const = default;
    } step;
    int32_t cursorImage = 0; // the cursor sprite's image counter: the game step advances it once per step
    // A saved game waiting to be applied at the start of the next step.
    struct LoadQueue {
        int32_t buffer = -1; // the buffer waiting to be applied (-1: none)
        int32_t made = -1;   // a buffer Game_Load made for it, deleted afterwards
        bool operator==(const LoadQueue&) const = default;
    } loadQueue;
    int32_t loadedRoomIndex = -1; // the current room index of the header being applied
    // The value of "-debugger" when it is refused, told once the whole line is read (by then "-headless" has
    // chosen where the console goes).
    std::optional<std::string> refusedDebuggerPort;
    bool operator==(const ShellState&) const = default;
};
extern ShellState g_Shell;

// Deletes a buffer the queued load made, then assigns `g_Shell` fresh.
void Shell_ResetState();
