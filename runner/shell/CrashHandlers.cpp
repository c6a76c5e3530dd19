// Crash handlers of head-less runs: no system dialog or core dump, one line and exit code 1.
#include "runner/shell/CrashHandlers.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {
const int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A stack overflow leaves no stack for the handler: it runs on a stack of its own.
// kept: the process's crash handlers' stack. Apart from g_Process: handed to the kernel once, it must stay
// whole in signal context until the process ends, after the records' destructors too.
alignas(16) char g_handlerStack[64 * 1024];

// Runs on the faulting thread in signal context: only async-signal-safe calls.
void Runner_CrashFilter(int)
{
    ssize_t written = write(STDOUT_FILENO, kCrashLine, strlen(kCrashLine));
    (void)written;
    _exit(1);
}
}

void Runner_InstallCrashHandlers()
{
    stack_t stack;
    memset(&stack, 0, sizeof stack);
    stack.ss_sp = g_handlerStack;
    stack.ss_size = sizeof g_handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = Runner_CrashFilter;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFaultSignals) sigaction(signal, &action, nullptr);
}
