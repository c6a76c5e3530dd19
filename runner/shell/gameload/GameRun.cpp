// The game's run: the code pre-pass and the chunk walk over the loaded data (with the compiled game's
// functions bound to the code objects) and the graphics start.
#include "runner/shell/gameload/GameRun.h"

#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/ChunkWalker.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/shell/gameload/FunctionRegistration.h"
#include "runner/gamefile/GameFile.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/shell/loop/CodeBinding.h"
#include "runner/shell/LibraryTable.h"
#include "runner/gamefile/GameFileState.h"

#include <cstring>
#include <vector>


namespace {
// The link's function table bound to the code objects and scripts before the walk makes them.
void BindCompiledFunctions()
{
    const CompiledGameLink* link = CompiledGame_Link();
    std::vector<LinkedFunction> table;
    for (int32_t i = 0; i < link->functionCount; ++i)
        table.push_back({link->functions[i].name, link->functions[i].function, link->functions[i].loop,
                         link->functions[i].dense});
    Code_BindCompiledTable(table.data(), link->functionCount, link->functions != nullptr,
                           g_GameFile.pass.codePrePass.codePresent);
}

// A chunk of a count and that many words (CODE entries, STRG strings): the count, when the words fit.
bool CountedWordsFit(const ChunkBody& body, int32_t* count)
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
    // The pre-pass state and the general information were assigned fresh by the shell's pass reset.
    const uint8_t* data = g_GameFile.loaded.data.data;
    size_t size = g_GameFile.loaded.data.size;
    if (!data) return;
    bool corrupt = false;
    Chunk_Walk(data, size, [&](const ChunkBody& body) {
        if (body.size == 0) return;
        if (!strcmp(body.tag, "GEN8") || !strcmp(body.tag, "GEN7") || !strcmp(body.tag, "GENL")) {
            Console_Output("Get Header Information\n");
            if (!GeneralInfo_ReadEarly(body, strcmp(body.tag, "GEN8") == 0 ? 800 : 700)) {
                corrupt = true;
                return;
            }
            Console_Output("InitRUXFunctions\n");
            Function_RegisterAll();
        } else if (!strcmp(body.tag, "CODE")) {
            Console_Output("Code_Load()\n");
            g_GameFile.pass.codePrePass.codePresent = true;
            g_GameFile.pass.codePrePass.code = body;
            corrupt |= !CountedWordsFit(body, &g_GameFile.pass.codePrePass.codeCount);
        } else if (!strcmp(body.tag, "STRG")) {
            Console_Output("ID_STRG\n");
            g_GameFile.pass.codePrePass.strings = body;
            corrupt |= !CountedWordsFit(body, &g_GameFile.pass.codePrePass.stringCount);
        } else if (!strcmp(body.tag, "VARI")) {
            Console_Output("VARI_Load()\n");
            g_GameFile.pass.codePrePass.variables = body;
            g_GameFile.pass.codePrePass.variableWords = static_cast<int32_t>(body.size / 4);
        }
    });
    // The walk fails such data later with "Failed to load the game".
    if (corrupt) Console_Output("The data file is corrupt\n");
}

bool Runner_InitGraphics() { return Graphics_StartGame(); }

bool Runner_ProcessChunks(const uint8_t* data, size_t size)
{
    Console_Output("initialise everything!\n");
    Runner_ResetLoadTables(); // the tables of the last file emptied, in the library table's order
    return Chunk_ProcessAll(data, size);
}

bool LoadGameData()
{
    Console_Output("LoadGameData()\n");
    if (!g_GameFile.loaded.data.data) return false;
    BindCompiledFunctions();
    const bool ok = Runner_ProcessChunks(g_GameFile.loaded.data.data, g_GameFile.loaded.data.size);
    // What the walk read is in the runner's tables now: the file's pages go back to the page cache, and what
    // is read of it later (pages made on first use, sounds) is mapped again as it is read.
    g_GameFile.loaded.data.file.DropResident();
    return ok;
}
