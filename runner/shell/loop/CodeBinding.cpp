// The compiled game's function table in the two forms its users call it.
#include "runner/shell/loop/CodeBinding.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/Script.h"

#include <vector>

namespace {
std::vector<CompiledFunctionEntry> g_codeFunctions; // state: bound again before every walk
std::vector<CompiledScriptEntry> g_scriptFunctions; // state: bound again before every walk
}

void Code_BindCompiledTable(const LinkedFunction* table, int32_t count, bool compiled, bool hasCodeChunk)
{
    g_codeFunctions.clear();
    g_scriptFunctions.clear();
    for (int32_t i = 0; table && i < count; ++i) {
        g_codeFunctions.push_back({table[i].name, reinterpret_cast<CompiledFunction>(table[i].function),
                                   reinterpret_cast<CompiledLoop>(table[i].loop)});
        g_scriptFunctions.push_back({table[i].name, reinterpret_cast<CompiledScriptFunction>(table[i].function)});
    }
    CodeGameInfo game;
    game.functions = g_codeFunctions.data();
    game.functionCount = static_cast<int32_t>(g_codeFunctions.size());
    game.compiled = compiled;
    game.hasCodeChunk = hasCodeChunk;
    Code_SetGameInfo(game);
    Script_SetCompiledTable(g_scriptFunctions.data(), static_cast<int32_t>(g_scriptFunctions.size()));
}
