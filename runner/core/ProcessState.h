// The process's record: what outlives every restart, the process's switches and the command line's settings.
#pragma once
#include "runner/core/CommandLineOptions.h"
#include "runner/core/Console.h"
#include "runner/core/ConsoleSinks.h"
#include "runner/core/EventEpoch.h"
#include "runner/core/OutOfMemoryBox.h"
#include "runner/core/ProcessRun.h"
#include "runner/core/profiler/ProfilerTree.h"

#include <string>

// The command line sets the switches once; a restart's command line names only the games ("-game",
// "-exit"), so every game of the process runs as the first did.
struct ProcessState {
    bool headless = false;           // "-headless": no dialogs at all
    bool showErrors = true;          // cleared by "-noerrors"
    bool returnToCallerGame = false; // the running game was started by another game that waits for its return
    bool displayLost = false;        // the window's display went away: the run ends, and every later game with it
    ProcessRunState run;             // the command line, the run and restart flags, a launch request
    // The test triggers (shell/TestTriggers.h), taken from the environment by the test runner's entry only:
    // the shipped runner never reads them. They act in the first pass only.
    std::string testTriggers;
    // The command line's settings: each parse clears what a restart's line may drop; the rest hold for the
    // process.
    RunnerOptions options;
    // The runner's temporary folder (shell/TempDirectory.cpp): made by every start-up, removed by every
    // shut-down, and at exit by a handler registered once.
    std::string tempDirectory;
    bool ownTempFolder = false;   // tempDirectory is a folder the runner made
    bool tempCleanAtExit = false; // the exit handler that removes it is registered
    std::string programPath;      // the program's own path, read once (gamefile/Directories.cpp)
    OutOfMemoryBoxLink outOfMemoryBox; // the out-of-memory box's process, started once by the first start-up
    // The call gate's copy of whether the memory log is open (core/BuiltinRegistry.cpp), kept across
    // Code_Function_Free as the log is.
    bool memoryLogging = false;
    // The consoles (core/Console.h) and where their lines go.
    TConsole debugConsole{1};
    TConsole outputConsole{0};
    ConsoleSinks consoleSinks;
    // The profiler (core/profiler/Profiler.h): every shut-down stops it. Every sampling site tests the flag
    // before it samples; it is on only inside an enabled, unpaused frame.
    CProfiler profiler;
    EpochWord<bool> profilerFrameSampling = false;
};
extern ProcessState g_Process;

// True when the word is among the test triggers, in the first pass.
inline bool Process_TestTrigger(const char* word)
{
    return !g_Process.testTriggers.empty() && g_Process.run.firstPass &&
           ("," + g_Process.testTriggers + ",").find(std::string(",") + word + ",") != std::string::npos;
}

// The restarted state as a game reads it: 0 during the first pass of the process, 1 in every later pass.
inline int Runner_Restarted() { return g_Process.run.firstPass ? 0 : 1; }

// DLL calls are allowed unless "-steam" or the general information's flag forbids them, or the game was
// started by another game that waits for its return.
inline bool Runner_DllCallsAllowed() { return !g_Process.options.noDllBuiltins && !g_Process.returnToCallerGame; }
