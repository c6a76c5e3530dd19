// The message pump: the window's messages, then quit requests (a closed window, a termination signal).
#include "runner/shell/MessagePump.h"
#include "runner/core/CoreState.h"

#include "platform/window/Window.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/shell/ShellState.h"
#include "runner/input/Input.h"

#include <SDL.h>

void Runner_PumpMessages()
{
    if (SDL_WasInit(SDL_INIT_EVENTS)) Window_PumpEvents(); // keys, mouse and pads reach the live input state
    // A closed window ends the game, and so does a termination signal.
    if (Window_TakeQuitRequest() || Runner_QuitSignal()) g_Core.quitPosted = true;
    if (g_Core.quitPosted) {
        g_Core.quitPosted = false;
        g_Shell.runner.run = false;
    }
}

void Runner_PostQuit() { g_Core.quitPosted = true; }

void Runner_InitCommonControls() { IO_ClearLivePointers(); }

void Runner_ShutdownGdiplus() {}
