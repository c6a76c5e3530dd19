// Process exit through one function: flush what was logged, then leave with the code.
#include "runner/core/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace {
ProcessExitHook g_exitHook = nullptr; // kept: test seam
}

void Process_SetExitTestSeam(ProcessExitHook hook) { g_exitHook = hook; }

void Process_Exit(int code)
{
    fflush(stdout);
    fflush(stderr);
    if (g_exitHook) g_exitHook(code);
    std::exit(code);
}
