// State behind the built-in variables, with their pass lifecycle.
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include "runner/core/Console.h"

BuiltinVariableState g_BuiltinState; // state: Variable_ResetBuiltinState assigns it fresh

void Variable_InitWorkingDirectory(const char* gameFilePath)
{
    if (g_BuiltinState.workingDirectorySet) return;
    g_BuiltinState.workingDirectorySet = true;
    std::string path = gameFilePath ? gameFilePath : "";
    size_t separator = path.rfind('/');
    if (separator == std::string::npos) separator = path.rfind('\\');
    // No separator, or only a leading one, gives the empty text.
    g_BuiltinState.workingDirectory = separator == std::string::npos || separator == 0 ? "" : path.substr(0, separator + 1);
    if (g_BuiltinState.workingDirectory.empty()) return;
    const std::string hashes(73, '#');
    Console_Output("%s\n", hashes.c_str());
    Console_Output("####!!!!$$$$$$ pwd - %s\n", g_BuiltinState.workingDirectory.c_str());
    Console_Output("%s\n", hashes.c_str());
}

void Variable_InitCaptions()
{
    Variable_FreeCaptions();
    Value_InitString(&g_BuiltinState.captionScore, "Score: ");
    Value_InitString(&g_BuiltinState.captionLives, "Lives: ");
    Value_InitString(&g_BuiltinState.captionHealth, "Health: ");
    Value_InitString(&g_BuiltinState.errorLast, "");
}

void Variable_FreeCaptions()
{
    for (ScriptValue* v : {&g_BuiltinState.captionScore, &g_BuiltinState.captionLives, &g_BuiltinState.captionHealth,
                           &g_BuiltinState.errorLast}) {
        Value_Free(v);
    }
}

void Variable_ResetBuiltinState()
{
    Variable_FreeCaptions();
    RoomVariableFields* room = g_BuiltinState.room;
    g_BuiltinState = BuiltinVariableState{};
    g_BuiltinState.room = room;
    Variable_InitCaptions();
}
