// The compiled game's function table in the two forms its users call it.
#include "runner/shell/loop/CodeBinding.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/Script.h"
#include "runner/shell/ShellState.h"

#include <vector>

// Splits one linked table into two parallel lists held in g_Shell, one for code objects and one
// for scripts, then hands each consumer a pointer and a count.
void Code_BindCompiledTable(const LinkedFunction* table, int32_t count, bool compiled, bool hasCodeChunk)
{
    g_Shell.compiled = CompiledTables{};
    // A null table or a count of zero or less leaves both lists empty; otherwise entry i lands at
    // index i in both.
    for (int32_t i = 0; table && i < count; ++i) {
        g_Shell.compiled.code.push_back({table[i].name, reinterpret_cast<CompiledFunction>(table[i].function),
                                         reinterpret_cast<CompiledLoop>(table[i].loop), table[i].dense});
        g_Shell.compiled.scripts.push_back(
            {table[i].name, reinterpret_cast<CompiledScriptFunction>(table[i].function)});
    }
    CodeGameInfo game;
    // Taken only after the loop, since push_back may move the elements.
    game.functions = g_Shell.compiled.code.data();
    game.functionCount = static_cast<int32_t>(g_Shell.compiled.code.size());
    game.compiled = compiled;
    game.hasCodeChunk = hasCodeChunk;
    Code_SetGameInfo(game);
    Script_SetCompiledTable(g_Shell.compiled.scripts.data(), static_cast<int32_t>(g_Shell.compiled.scripts.size()));
}
