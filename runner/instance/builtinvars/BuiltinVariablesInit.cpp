// Filling the built-in variable table: the instance rows, then the global rows.
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

void InitBuiltinVariables()
{
    Variable_ClearBuiltinEntries();
    Variable_RegisterInstanceBuiltins();
    Variable_RegisterGlobalBuiltins();
}
