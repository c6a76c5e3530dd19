// The game's run: the code pre-pass and the chunk walk over the loaded data; stand-ins of the graphics
// start, the prepare steps and the main loop, whose run ends after its first frame.
#include "runner/shell/GameRun.h"

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/shell/ChunkDispatch.h"
#include "runner/shell/ChunkWalker.h"
#include "runner/shell/FunctionRegistration.h"
#include "runner/shell/GameFile.h"
#include "runner/shell/GeneralInfo.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/TestTriggers.h"

#include <cstring>

CodePrePass g_CodePrePass;

namespace {
MainLoopIterationFunction g_iteration = nullptr;

// A chunk of a count and that many words (CODE entries, STRG strings): the count, when the words fit.
bool CountedList(const ChunkBody& body, int32_t* count)
{
    ChunkReader r(body);
    uint32_t n = r.u32(0);
    if (!r.ok() || !r.fits(4, size_t(n) * 4)) return false;
    *count = static_cast<int32_t>(n);
    return true;
}
}

void Code_Load()
{
    g_CodePrePass = CodePrePass{};
    GeneralInfo_Reset();
    const uint8_t* data = g_GameData.data;
    size_t size = g_GameData.size;
    if (!data) return;
    bool corrupt = false;
    Chunk_Walk(data, size, [&](const ChunkBody& body) {
        if (body.size == 0) return;
        if (!strcmp(body.tag, "GEN8") || !strcmp(body.tag, "GEN7") || !strcmp(body.tag, "GENL")) {
            Console_Output("Get Header Information\n");
            if (!GeneralInfo_ReadEarly(body, 800)) {
                corrupt = true;
                return;
            }
            Console_Output("InitRUXFunctions\n");
            Function_RegisterAll();
        } else if (!strcmp(body.tag, "CODE")) {
            Console_Output("Code_Load()\n");
            g_CodePrePass.codePresent = true;
            g_CodePrePass.code = body;
            corrupt |= !CountedList(body, &g_CodePrePass.codeCount);
        } else if (!strcmp(body.tag, "STRG")) {
            Console_Output("ID_STRG\n");
            g_CodePrePass.strings = body;
            corrupt |= !CountedList(body, &g_CodePrePass.stringCount);
        } else if (!strcmp(body.tag, "VARI")) {
            Console_Output("VARI_Load()\n");
            g_CodePrePass.variables = body;
            g_CodePrePass.variableWords = static_cast<int32_t>(body.size / 4);
        }
    });
    // The walk fails such data later with "Failed to load the game".
    if (corrupt) Console_Output("The data file is corrupt\n");
}

bool Runner_InitGraphics() { return true; }

bool LoadGameData()
{
    Console_Output("LoadGameData()\n");
    if (!g_GameData.data) return false;
    return Runner_ProcessChunks(g_GameData.data, g_GameData.size);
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
