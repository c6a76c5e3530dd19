// The message pump: quit requests now; the window's messages join when the main window exists.
#include "runner/shell/MessagePump.h"

#include "runner/shell/RunnerState.h"

void Runner_PumpMessages()
{
    // Window events are dispatched here once the window layer exists.
    if (g_Runner.quitPosted) {
        g_Runner.quitPosted = false;
        g_Runner.run = false;
    }
}

void Runner_PostQuit() { g_Runner.quitPosted = true; }

void Runner_InitCommonControls()
{
    // The input subsystem's live pointer-state records are cleared here.
}

void Runner_ShutdownGdiplus() {}
