// The game's run: the chunk walk over the data the data file handed back (with the compiled game's functions
// bound to the code objects first) and the graphics start.
#include "runner/shell/gameload/GameRun.h"

#include "runner/core/Console.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/CodePrePass.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/shell/loop/CodeBinding.h"
#include "runner/shell/LibraryTable.h"

#include <vector>

namespace {
// The link's function table bound to the code objects and scripts before the walk makes them.
void BindCompiledFunctions(bool codePresent)
{
    const CompiledGameLink* link = CompiledGame_Link();
    std::vector<LinkedFunction> table;
    for (int32_t i = 0; i < link->functionCount; ++i)
        table.push_back({link->functions[i].name, link->functions[i].function, link->functions[i].loop,
                         link->functions[i].dense});
    Code_BindCompiledTable(table.data(), link->functionCount, link->functions != nullptr, codePresent);
}
} // namespace

bool Runner_InitGraphics() { return Graphics_StartGame(); }

bool Runner_ProcessChunks(const uint8_t* data, size_t size)
{
    Console_Output("initialise everything!\n");
    Runner_ResetLoadTables(); // the tables of the last file emptied, in the library table's order
    return Chunk_ProcessAll(data, size);
}

bool LoadGameData(const LoadedGameData& data)
{
    Console_Output("LoadGameData()\n");
    if (!data.data) return false;
    BindCompiledFunctions(GameFile_CodePrePass().codePresent);
    return Runner_ProcessChunks(data.data, data.size);
}
