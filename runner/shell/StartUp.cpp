// Start-up of one pass: every step is one function, in the order later steps rely on.
#include "runner/shell/StartUp.h"

#include "platform/crand/CRand.h"
#include "runner/core/CoreState.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/core/Console.h"
#include "runner/instance/InstanceState.h"
#include "runner/vm/Interpreter.h"
#include "runner/core/Constants.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/OutOfMemoryBox.h"
#include "runner/core/Hashing.h"
#include "runner/core/ThreadMark.h"
#include "runner/core/Timing.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveRecovery.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Path.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/effects/Particles.h"
#include "runner/gamefile/GameFile.h"
#include "runner/gamefile/CodePrePass.h"
#include "runner/shell/gameload/FunctionRegistration.h"
#include "runner/shell/gameload/GameRun.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/gamefile/Directories.h"
#include "runner/shell/MessagePump.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/TempDirectory.h"
#include "runner/shell/Wiring.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/input/Input.h"
#include "runner/shell/loop/GameStep.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/gamefile/PrepareAssets.h"

#include <cstdlib>

const char* const kRunnerBanner = "\n***************************************\n"
                                  "*     Quenzel Labs Runner v%d.%d(%d)[r%d]    *\n"
                                  "***************************************\t \n";

namespace {
// What the start-up's steps hand on to the later ones: the compiled game's fill, which the load calls, and
// the game data the load found (null: none).
struct StartUpPass {
    CompiledGameLinkFill compiledGame = nullptr;
    const LoadedGameData* game = nullptr;
};

// Subsystem start-up. A step with an empty body waits for its subsystem, which fills it.
void Init_ImageTable() { BuiltinImages_Install(); }
void Init_Clock() { Timing_Init(); }
void Init_Crc32Table() { CRC32_InitTable(); }
void Init_CommonControls() { Runner_InitCommonControls(); }
void Init_TempDirectory()
{
    TempDirectory_Init();
    g_Instance.builtins.tempDirectory = TempDirectory_Get(); // temp_directory reads its own copy
    g_Instance.builtins.exePath = Runner_GetExePath();
}
void Init_CirclePrecision() { GR_InitCirclePrecision(); } // circle precision 24 (drawing primitives)
void Init_ScriptConstants()
{
    g_Core.constantsNoDllCalls = !Runner_DllCallsAllowed();
    Code_Constant_Init();
}
void Init_BuiltinVariables() { InitBuiltinVariables(); }
void Init_Cameras() { Views_InitSubsystem(); } // the camera manager, its built-ins and the draw pass hooks
void Init_PumpMessages() { Runner_PumpMessages(); }

// The window states, the run's caption texts and step counter, the paths, the high scores and the step's
// change lists are put back by the library table's start-up column, the particles by its pass reset.
void (*const kSubsystemSteps[])() = {
    Init_ImageTable,      Init_Clock,           Init_Crc32Table,       Init_CommonControls, Init_TempDirectory,
    Init_CirclePrecision, Init_ScriptConstants, Init_BuiltinVariables, Init_Cameras,        Init_PumpMessages,
};

// Start-up proper. A step answering false stops it (the pass then shuts down).
bool Step_Banner(StartUpPass&)
{
    Console_Output(kRunnerBanner, 1, 0, 999, 32908);
    return true;
}
bool Step_MarkMainThread(StartUpPass&)
{
    Thread_MarkMain();
    return true;
}
bool Step_LoadGame(StartUpPass& pass)
{
    pass.game = RunnerLoadGame(pass.compiledGame);
    if (pass.game) {
        Variable_InitWorkingDirectory(pass.game->source.c_str());
        Files_SetWorkingDirectory(g_Instance.builtins.workingDirectory.c_str());
    }
    return true;
}
// What the general information tells the built-in variables and the save area: the save folder is named
// after the project, so it is known only once the pre-pass has read the general information. False when the
// player chose to close this copy of the game (another copy holds the save area).
bool PublishGeneralInfo()
{
    const char* displayName = g_GameFile.pass.general.info.displayName;
    g_Instance.builtins.displayName = displayName ? displayName : "";
    Error_SetGameName(g_Instance.builtins.displayName.c_str()); // the caption of the runner's message boxes
    g_Instance.builtins.projectName = g_GameFile.paths.projectName;
    g_Instance.builtins.saveDirectory = Runner_GetSaveDirectory();
    g_Instance.builtins.debugModeOff = !g_GameFile.pass.general.debugMode();
    Files_SetFolders(Runner_GetSaveDirectory().c_str(), std::string(g_Files.gameFolder).c_str());
    // A variable passed over, or no save area at all (the game then plays on without saving): said once.
    const std::string& note = Runner_SaveDirectoryNote();
    if (!note.empty()) Error_Say(note.c_str());
    Files_SetNoArea(Runner_GetSaveDirectory().empty() && !g_GameFile.paths.projectName.empty() ? note.c_str() : nullptr, true);
    // The save area is this game's while it runs (another game's, when it holds it: this one asks whether to
    // play without saving). A save that a killed process left half done is put back, and its temporaries go.
    if (!SaveArea_ClaimAtStart()) {
        Console_Output("Closed: another copy of the game is using the saves in %s\n", g_Files.saveFolder.c_str());
        return false;
    }
    if (SaveArea_Claim(false)) {
        SaveRecoveryReport report;
        SaveGroup_Recover(g_Files.saveFolder, &report);
        SaveGroup_SayRecovered(report);
        SaveSeen_NoteArea(); // as the tidying left it
    }
    // The built-ins were registered before the save folder was known: the cache is read now.
    AchievementCache_Load();
    return true;
}
bool Step_CodeLoad(StartUpPass& pass)
{
    if (pass.game) Code_Load(*pass.game, Function_RegisterAll);
    return PublishGeneralInfo();
}
bool Step_InitGraphics(StartUpPass&)
{
    // No window, no game: the process ends with code 1 (the window layer has said why).
    if (Runner_InitGraphics()) return true;
    g_Process.run.gameFailed = true;
    return false;
}
bool Step_InitInput(StartUpPass&)                           // input start-up: tables, window hooks, game pads
{
    IO_Init(Runner_OptionsIni());
    return true;
}
bool Step_PumpMessages(StartUpPass&)
{
    Runner_PumpMessages();
    return true;
}
bool Step_Nothing(StartUpPass&) { return true; }
bool Step_StartFrame(StartUpPass&)                          // begin the first device frame (none without a device)
{
    Start_Frame();
    return true;
}
bool Step_ParticleTextures(StartUpPass&)
{
    Particle_CreateTextures();
    return true;
}
bool Step_InitInterpreter(StartUpPass&)
{
    VM_Init(); // the breakpoint table
    VM_SetTrace(Runner_TraceOn());
    return true;
}
bool Step_CreateErrorForm(StartUpPass&)
{
    Error_CreateForm();
    return true;
}
bool Step_PrepareGame(StartUpPass& pass)
{
    // A game that cannot be loaded or prepared never runs; the process reports it in its exit code.
    g_Process.run.gameFailed = !PrepareGame(pass.game);
    return true;
}

struct StartUpStep {
    const char* log; // logged on the debug console before the step; null logs nothing
    bool (*run)(StartUpPass& pass);
};

const StartUpStep kStartUpSteps[] = {
    {nullptr, Step_Banner},
    {nullptr, Step_MarkMainThread},
    {nullptr, Step_LoadGame},
    {"Get Resolution\n", Step_CodeLoad},
    {"Create Window\n", Step_Nothing}, // the window is made by the graphics start-up, the next step
    {"Init Graphics\n", Step_InitGraphics},
    {"IO Init\n", Step_InitInput},
    {"Process Messages\n", Step_PumpMessages},
    {"Splash!\n", Step_Nothing},
    {"Start Frame\n", Step_StartFrame},
    {"Part Create Textures\n", Step_ParticleTextures},
    {"Debug Init Remote Interface\n", Step_Nothing},
    {"VM Init\n", Step_InitInterpreter},
    {"Create Score Form\n", Step_Nothing},
    {"Create Load Form\n", Step_Nothing},
    {"Create Error Form\n", Step_CreateErrorForm},
    {"Do The Work\n", Step_PrepareGame},
};
}

bool Runner_InitSubsystems()
{
    Runner_WireUpCalls();
    // Before any library starts a thread of its own: the box's process must hold no lock.
    if (!g_Process.options.headless) OutOfMemoryBox_Start();
    for (void (*step)() : kSubsystemSteps) step();
    return true;
}

void Runner_StartUp(CompiledGameLinkFill game)
{
    Runner_ResetStartUpTables();
    StartUpPass pass;
    pass.compiledGame = game;
    for (const StartUpStep& step : kStartUpSteps) {
        if (step.log) Console_Output("%s", step.log);
        if (!step.run(pass)) return;
    }
}

bool PrepareGame(const LoadedGameData* data)
{
    CRand_Seed(2101988); // the sequence Math.random reads
    if (!data || !LoadGameData(*data)) {
        Console_Output("Failed to load the game\n");
        return false;
    }
    Variable_InitSaveFlags(); // the global-declared marks that saved games carry after the globals
    Console_Output("PrepareGame()\n");
    if (!Runner_PrepareAssets()) return false;
    Console_Output("Run_Start\n");
    Run_Start();
    return true;
}
