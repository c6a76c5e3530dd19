// Filling the built-in variable table and installing it as the variable access for ids below 10,000.
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

#include "runner/instance/VariableNames.h"

namespace {
int32_t FindBuiltin(const char* name) { return Variable_FindBuiltin(name); }
const char* BuiltinName(int32_t id) { return Variable_BuiltinEntry(id) ? Variable_BuiltinName(id) : nullptr; }
}

void InitBuiltinVariables()
{
    Variable_ClearBuiltinEntries();
    Variable_RegisterInstanceBuiltins();
    Variable_RegisterGlobalBuiltins();
    BuiltinVariableAccess access;
    access.find = FindBuiltin;
    access.name = BuiltinName;
    access.canSet = Variable_BuiltinCanSet;
    access.get = Variable_GetBuiltin;
    access.set = Variable_SetBuiltin;
    Variable_SetBuiltinAccess(access);
}
