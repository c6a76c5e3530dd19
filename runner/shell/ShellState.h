// The shell's one state record, `g_Shell`, and its reset.
//
// The record holds the pass's own state, the high scores, the interaction and action settings, the run's
// step counter, the carried instances and the compiled game's tables, each part put back by one assignment
// in its own column. The process's run and restart state is the process's (`g_Process.run`,
// core/ProcessRun.h); the data file and what is read from it are the data-file library's (`g_GameFile`,
// runner/gamefile/GameFileState.h).
//
// The first row of the library table deletes a buffer the queued load made (Game_ClearQueuedLoad), then
// Shell_ResetState assigns the pass's own state `g_Shell.pass` fresh. The other fields are put back by the rows, start-ups and
// shut-down steps each field's comment names.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>


class CInstance;
struct CompiledFunctionEntry;
struct CompiledScriptEntry;

// The library's other state (tools/filestate/filestate.py lists it), kept outside the record:
// - kept across passes, by the process: the command line's settings (`g_Process.options`, the process
//   record, which holds the display's loss, the program's path and the temporary folder too), the crash
//   handlers' stack and the platform box's shared page (the quit signal's mark, which the handler sets, is
//   core's: core/QuitSignal.h);
// - test seams (null, or the real call, in a run of the runner): the draw passes' drawing
//   `g_DrawPassTestSeam`, the main loop's frame end and game start (`g_MainLoopTestSeam`), the restart
//   loop's frame `g_iteration`, the extra pass reset `g_testReset` and the priority call `g_setNice`.
// The input library (runner/input) keeps its own.

// The record's types are all defined here, so that the record depends on none of the shell's folders
// (saves/, builtins/, loop/): each module's header includes this one for them.

// ---- the interaction family's settings (builtins/InteractionBuiltins.h) ----
// Written by the splash-setting built-ins; nothing else reads them.
struct SplashSettings {
    std::string caption;
    bool fullscreen = false, border = false, adapt = false, top = false, mainWindow = false, cursor = false;
    bool interrupt = false, stopKey = false, stopMouse = false;
    int32_t width = 0, height = 0, colour = 0;
    double scale = 0;
};

// The high-score table's display settings; kept only, since the table is never shown.
struct HighScoreDisplay {
    int32_t background = 0;
    bool border = false;
    int32_t backColour = 0, newColour = 0, otherColour = 0;
    std::string fontName;
    int32_t fontSize = 0;
    std::string caption, escape;
};

struct InteractionState {
    SplashSettings splash;
    HighScoreDisplay highScore;
};

// ---- the actions' particle slots (builtins/actions/ActionBuiltins.h) ----
// The actions' private particle system: the system index (-1 while none) and 16 type and 16 emitter slots.
constexpr int32_t ACTION_PARTICLE_SLOTS = 16;
struct ActionParticleState {
    int32_t system = -1;
    int32_t types[ACTION_PARTICLE_SLOTS] = {};
    int32_t emitters[ACTION_PARTICLE_SLOTS] = {};
};

// ---- the high-score table (saves/HighScore.h) ----
constexpr int kHighScorePlaces = 10;
struct HighScorePlace {
    std::optional<std::string> name; // none: loaded without a name
    int32_t score = 0;
};
// The table's state (the shell's record holds it); HighScore_Init assigns it fresh.
struct HighScoreState {
    HighScorePlace places[kHighScorePlaces];
    bool changed = false;                // written to the file at the shut-down
    std::string emptyName = "<nobody>"; // the name of an empty place (highscore_set_strings)
};

// ---- the run's game-wide values (RunnerGlobals.h) ----
// The score, lives, health, captions, cursor sprite, game id and application surface that game code reads
// and writes live in the built-in variable state (and the surface in the graphics layer): one owner each.
struct RunnerGlobals {
    bool debuggerPaused = false;
    int64_t stepCounter = 0;
};

// The main loop's frame timing and the frames counted per second.
struct MainLoopState {
    int64_t frameStart = 0;       // microseconds
    int64_t secondStart = 0;
    int32_t frameCounter = 0;
    int32_t framesPerSecond = 0;  // read by fps (the target rate is core's, `g_Core.game.frameRate`)
    bool waitForDebugger = false;
    bool operator==(const MainLoopState&) const = default;
};

// The step clock: microseconds between the starts of the last two steps, and the start of the last one.
struct StepClock {
    int64_t start = 0;
    int64_t delta = 0;
    bool operator==(const StepClock&) const = default;
};

// The pass's own state: what the shell's row assigns fresh.
struct ShellPassState {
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
    MainLoopState mainLoop;
    StepClock stepClock;
    bool operator==(const ShellPassState&) const = default;
};

// The compiled game's function table in the two forms its users call it.
struct CompiledTables {
    std::vector<CompiledFunctionEntry> code;
    std::vector<CompiledScriptEntry> scripts;
};

// The shell's record. The pass's own state comes first; each other field says what puts it back.
struct ShellState {
    ShellPassState pass; // the shell's row assigns it fresh
    // Pass resets: the interaction settings (Interaction_Reset), the actions' particle slots (Action_Reset).
    InteractionState interaction;
    ActionParticleState actionParticles;
    // Start-up resets: the run's step counter and switches (Runner_InitCaptionTexts), the high scores
    // (HighScore_Init).
    RunnerGlobals globals;
    HighScoreState highScores;
    // Shut-down step: the instances carried to the next room.
    std::vector<std::unique_ptr<CInstance>> carried; // owning copies of the persistent instances
    // The compiled game's function tables, assigned fresh when they are bound before every walk
    // (Code_BindCompiledTable). (The game clock is core's, `g_Core.game.clock`: Run_Start sets it once the
    // general information has given the game speed.)
    CompiledTables compiled;
};
extern ShellState g_Shell;

// Assigns `g_Shell.pass` fresh (a buffer the queued load made is deleted before, by the library table's row).
void Shell_ResetState();
