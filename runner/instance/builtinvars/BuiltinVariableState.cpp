// State behind the built-in variables, with their pass lifecycle.
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include "runner/core/Console.h"
#include "runner/instance/InstanceState.h"

void Variable_InitWorkingDirectory(const char* gameFilePath)
{
    // The flag is set before the path is looked at, so the first call decides even when it brings
    // null or a path without a folder. A later call changes nothing until
    // Variable_ResetBuiltinState clears the flag.
    if (g_Instance.builtins.workingDirectorySet) return;
    g_Instance.builtins.workingDirectorySet = true;
    std::string path = gameFilePath ? gameFilePath : "";
    size_t separator = path.rfind('/');
    // A backslash counts only when there is no '/' at all: "games/demo/data.win" gives
    // "games/demo/".
    if (separator == std::string::npos) separator = path.rfind('\\');
    // No separator, or only a leading one, gives the empty text.
    g_Instance.builtins.workingDirectory = separator == std::string::npos || separator == 0 ? "" : path.substr(0, separator + 1);
    if (g_Instance.builtins.workingDirectory.empty()) return;
    const std::string hashes(73, '#');
    Console_Output("%s\n", hashes.c_str());
    Console_Output("####!!!!$$$$$$ pwd - %s\n", g_Instance.builtins.workingDirectory.c_str());
    Console_Output("%s\n", hashes.c_str());
}

void Variable_InitCaptions()
{
    Variable_FreeCaptions();
    Value_InitString(&g_Instance.builtins.captionScore.value, "Score: ");
    Value_InitString(&g_Instance.builtins.captionLives.value, "Lives: ");
    Value_InitString(&g_Instance.builtins.captionHealth.value, "Health: ");
    Value_InitString(&g_Instance.builtins.errorLast.value, "");
}

void Variable_FreeCaptions()
{
    // The loop goes over addresses, so the assignment empties the state's own fields and not
    // copies of them.
    for (HeldValue* held : {&g_Instance.builtins.captionScore, &g_Instance.builtins.captionLives,
                            &g_Instance.builtins.captionHealth, &g_Instance.builtins.errorLast}) {
        *held = HeldValue{};
    }
}

void Variable_ResetBuiltinState()
{
    // The fresh record has a null room, so the pointer is carried across the assignment.
    // Everything else is lost, inputRows included, which must be handed down again after a reset.
    RoomVariableFields* room = g_Instance.builtins.room;
    g_Instance.builtins = BuiltinVariableState{};
    g_Instance.builtins.room = room;
    // Must follow the assignment, which would otherwise wipe the texts.
    Variable_InitCaptions();
}
