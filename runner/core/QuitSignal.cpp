// The quit mark.
#include "runner/core/QuitSignal.h"

#include "runner/core/ProcessState.h"

#include <csignal>

namespace {
// kept: set in signal context; a signal between passes still ends the run. Apart from g_Process: a signal
// handler writes only a volatile sig_atomic_t of its own.
volatile sig_atomic_t g_quitSignal = 0;
}

int Runner_QuitSignal() { return g_quitSignal; }
void Runner_SetQuitSignal(int signal) { g_quitSignal = signal; }
void Runner_ClearQuitSignal() { g_quitSignal = 0; }
bool Runner_Ending() { return g_quitSignal != 0 || g_Process.displayLost; }
