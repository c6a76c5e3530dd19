// Quit signals and the shut-down of a pass that is still running when the process leaves.
#include "runner/shell/ProcessEnd.h"

#include "runner/shell/PassReset.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/Shutdown.h"
#include "runner/shell/loop/RoomLifecycle.h"

#include <csignal>
#include <cstring>

namespace {
// Set in signal context; the process keeps it across passes so that a signal between passes still ends the run.
volatile sig_atomic_t g_quitSignal = 0; // kept: set in signal context; a signal between passes still ends the run

void TakeQuitSignal(int signal)
{
    g_quitSignal = signal;
    // The next one ends the process at once: a run that cannot reach its end can still be stopped.
    struct sigaction fallback;
    memset(&fallback, 0, sizeof fallback);
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGTERM, &fallback, nullptr);
    sigaction(SIGINT, &fallback, nullptr);
}
}

void Runner_InstallQuitSignals()
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = TakeQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Runner_QuitSignal() { return g_quitSignal; }

void Runner_ClearQuitSignal() { g_quitSignal = 0; }

void Runner_EndRunBeforeExit()
{
    if (!g_Runner.passLive) return;
    g_Runner.passLive = false; // once: an error raised while the pass ends leaves at once
    Room_FreeCarried();
    Runner_Finish();
    Runner_Shutdown();
}
