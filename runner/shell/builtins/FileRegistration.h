// The file family's registration, and its built-ins that belong to the process: programs, the environment
// and the command line's parameters.
#pragma once
#include "runner/formats/builtins/FileBuiltins.h"

FILE_BUILTIN(F_ExecuteProgram);
FILE_BUILTIN(F_ExecuteShell);
FILE_BUILTIN(F_EnvironmentGetVariable);
FILE_BUILTIN(F_ParameterCount);
FILE_BUILTIN(F_ParameterString);

// Empties the file tables, then registers the family.
void InitFileFunctions();
