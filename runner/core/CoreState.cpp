// The script core's record and reset, and its up-call table.
#include "runner/core/CoreState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Constants.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/core/RuntimeError.h"

// No static initialiser reads it: nothing runs game code, reports an error or draws a random number before
// main.
CoreState g_Core; // state: Core_Reset, and the shell for the fields it sets
CoreUpCalls g_CoreUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

void Core_Reset()
{
    g_Core = CoreState{};
    g_RunningBuiltin = nullptr; // held only while a built-in runs, and the built-ins are gone
}
