// The script core's reset, and its up-call table.
#include "runner/core/CoreState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Constants.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/core/RuntimeError.h"

CoreUpCalls g_CoreUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

void Core_Reset()
{
    Code_ResetCodeObjects();
    Code_Constant_Free();
    Variable_FreeBuiltinTable();
    Code_Function_Free();
    g_Execution = ExecutionContext{};
    g_RuntimeErrors = RuntimeErrorState{};
    g_ErrorDisplay.ending = false; // its settings stay: the command line's and the walk's
    g_ErrorDisplay.lastError.clear();
    Random_Reset();
}
