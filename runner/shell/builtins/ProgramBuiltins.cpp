// Starting programs, the environment and the command line's parameters.
#include <cstdlib>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/SystemSupport.h"
#include "runner/shell/builtins/FileRegistration.h"
#include "runner/formats/builtins/FileSlots.h"

// The program gets its parameters as separate arguments: no shell ever reads the text.
FILE_BUILTIN(F_ExecuteProgram)
{
    const char* program = Arg_GetString(args, 0);
    // An omitted parameters text becomes the empty text, so the started program still gets a valid
    // string.
    const char* parameters = Arg_GetString(args, 1);
    bool started = Process_Run(program, parameters ? parameters : "", nullptr, Arg_GetBool(args, 2));
    if (!started) Console_Output("Cannot execute %s\n", program ? program : "");
    // The script sees 0 for a started program and -1 for a failed start, the same answers as
    // F_ExecuteShell gives.
    Value_SetReal(&result, started ? 0 : -1);
}

FILE_BUILTIN(F_ExecuteShell)
{
    // The answer is set before the early return, so a missing or empty file name answers 0 without
    // opening anything. Only a failed Shell_Open changes it to -1.
    Value_SetReal(&result, 0);
    const char* file = Arg_GetString(args, 0);
    if (!file || !*file) return;
    if (!Shell_Open(file, Arg_GetString(args, 1), nullptr)) {
        Console_Output("Cannot execute %s\n", file);
        Value_SetReal(&result, -1);
    }
}

FILE_BUILTIN(F_EnvironmentGetVariable)
{
    const char* name = Arg_GetString(args, 0);
    const char* value = name ? getenv(name) : nullptr;
    // An unset variable and one set to nothing both read as the empty text, so a script cannot
    // tell them apart.
    FileResult_String(result, value ? value : "");
}

FILE_BUILTIN(F_ParameterCount) { Value_SetReal(&result, double(g_Process.options.argumentList.size())); }

FILE_BUILTIN(F_ParameterString)
{
    int32_t n = Arg_GetInt32(args, 0);
    const auto& list = g_Process.options.argumentList;
    // The sign is tested before the cast, because a negative n would turn into a huge size_t. With
    // three entries, 0 to 2 answer a parameter, and -1 or 3 answers the empty text.
    FileResult_String(result, n >= 0 && size_t(n) < list.size() ? list[size_t(n)] : std::string());
}
