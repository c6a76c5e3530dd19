// The shell's per-pass state: the game step's survey, the cursor image, the queued saved-game load, the
// refused debugger port, the code pre-pass, the main loop's frame timing and the step clock, assigned fresh
// by the shell's reset.
//
// Shell_ResetState, the first row of the library table, deletes a buffer the queued load made, then assigns
// `g_Shell`, the "options.ini" settings `g_IniSettings` and the general information `g_General` fresh.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runner/shell/ChunkBody.h"

// The library's other state stays beside the code that keeps it (tools/filestate/filestate.py lists it).
//
// Put back by the same reset: `g_IniSettings` (OptionsIni.h; fuzz/fuzz_ini.cpp sets it by that name),
// which each start-up reads again from the "options.ini" beside its data file, and `g_General`
// (GeneralInfo.h), which the code pre-pass reads again. The row also clears the process state's run and
// quit flags, the pending room and the "-oldexec" mark.
//
// Put back by other rows of the library table:
// - pass resets: the interaction settings `g_Interaction`, the actions' particle slots `g_ActionParticles`;
// - start-up resets: the run's step counter and flags `g_RunnerGlobals`, the high scores `g_HighScores`;
// - load resets: the walk's own state `g_Walk`, the data file's options `g_GameOptions` (back to their
//   defaults, but those marked as kept across restarts), the languages `g_Languages`;
// - shut-down steps: the game data, its debug tables, the open "options.ini" and the compiled game's link
//   (`g_GameData`, `g_DebugInfo`, `g_optionsIni`, `g_link`), the instances carried to the next room
//   (`g_carried`).
//
// Put back by the start-ups of their own pass, which must run at that point: the game clock `g_GameClock`
// (Run_Start, once the general information has given the game speed), the compiled game's function tables
// (`g_codeFunctions`, `g_scriptFunctions`, bound before every walk).
//
// Kept across passes, by the process: the process state `g_Runner` (RunnerState.h), the options of the
// command line `g_Options` (each parse clears the flags a restart's line may drop; the rest hold for the
// process), the crash handlers' stack, the program's path, the temporary folder (`g_tempDirectory`,
// `g_ownFolder`), and the compiled game's fill, set once by the program before the first pass.
//
// Test seams (null, or the real call, in a run of the runner): the chunk loaders `g_testLoaders`, the
// dialog backend `g_testBackend`, the draw passes' and the virtual buttons' drawing (`g_DrawPassTestSeam`,
// `g_DrawTestSeam`), the main loop's frame end and game start (`g_MainLoopTestSeam`), the restart loop's
// frame `g_iteration`, the built-in name lookup `g_builtinLookup`, the extra pass reset `g_testReset` and
// the priority call `g_setNice`.
//
// Held only while a call runs: the file dialog's answer `g_fileName`, which the caller copies.

// What the code pre-pass keeps of the bytecode chunks (each empty when the file has none).
struct CodePrePass {
    bool codePresent = false;
    ChunkBody code;          // CODE: a count and the entry offsets
    int32_t codeCount = 0;
    ChunkBody strings;       // STRG: a count and the string offsets
    int32_t stringCount = 0;
    ChunkBody variables;     // VARI
    int32_t variableWords = 0;
    bool operator==(const CodePrePass&) const = default;
};

// The main loop's frame timing and the frames counted per second.
struct MainLoopState {
    int64_t frameStart = 0;       // microseconds
    int64_t secondStart = 0;
    int32_t frameCounter = 0;
    int32_t framesPerSecond = 0;  // read by fps
    int32_t targetFramesPerSecond = 0;
    bool waitForDebugger = false;
    bool operator==(const MainLoopState&) const = default;
};

// The step clock: microseconds between the starts of the last two steps, and the start of the last one.
struct StepClock {
    int64_t start = 0;
    int64_t delta = 0;
    bool operator==(const StepClock&) const = default;
};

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
    CodePrePass codePrePass; // read by Code_Load, used by the walk's code chunk
    MainLoopState mainLoop;
    StepClock stepClock;
    bool operator==(const ShellState&) const = default;
};
extern ShellState g_Shell;

// Deletes a buffer the queued load made, then assigns `g_Shell`, `g_IniSettings` and `g_General` fresh.
void Shell_ResetState();
