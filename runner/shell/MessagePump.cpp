// The message pump: quit requests now; the window's messages join when the main window exists.
#include "runner/shell/MessagePump.h"

#include "runner/shell/RunnerState.h"
#include "runner/shell/input/Input.h"

void Runner_PumpMessages()
{
    // Window events are dispatched here once the window layer exists.
    if (g_Runner.quitPosted) {
        g_Runner.quitPosted = false;
        g_Runner.run = false;
    }
}

void Runner_PostQuit() { g_Runner.quitPosted = true; }

void Runner_InitCommonControls() { IO_ClearLivePointers(); }

void Runner_ShutdownGdiplus() {}
