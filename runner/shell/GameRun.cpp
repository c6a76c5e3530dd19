// Stand-ins of the game's run: the data is read but not walked, and the run ends after its first frame.
#include "runner/shell/GameRun.h"

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/shell/FunctionRegistration.h"
#include "runner/shell/GameFile.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/TestTriggers.h"

namespace {
MainLoopIterationFunction g_iteration = nullptr;
}

void Code_Load()
{
    // The general-information chunk is read here; it is what starts the built-in registration.
    if (!g_GameData.bytes.empty()) Function_RegisterAll();
}

bool Runner_InitGraphics() { return true; }

bool LoadGameData()
{
    Console_Output("LoadGameData()\n");
    return !g_GameData.bytes.empty();
}

bool Runner_PrepareAssets() { return true; }

void Run_Start()
{
    g_Runner.run = true;
    TestTrigger_GameStart();
    Console_Output("Entering main loop.\n");
}

void MainLoop_Iteration()
{
    if (g_iteration) {
        g_iteration();
        return;
    }
    PendingRoom = ROOM_END_GAME;
    g_Runner.run = false;
}

void Game_End() {}

void Runner_SetMainLoopIteration(MainLoopIterationFunction iteration) { g_iteration = iteration; }
