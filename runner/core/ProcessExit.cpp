// Process exit through one function: flush what was logged, end a running pass, then leave with the code.
#include "runner/core/ProcessExit.h"

#include "runner/core/CoreUpCalls.h"

#include <unistd.h>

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
    // A pass still running (a fatal error, a data file that cannot be used) is ended as a finished one is,
    // so that the static destructors find empty tables.
    if (g_CoreUpCalls.endRunBeforeExit) code = g_CoreUpCalls.endRunBeforeExit(code);
    fflush(stdout);
    fflush(stderr);
    std::exit(code);
}

void Process_ExitAtOnce(int code)
{
    if (g_exitHook) g_exitHook(code);
    _exit(code);
}
