// The message pump: the window's messages, then quit requests (a closed window, a termination signal).
#include "runner/shell/MessagePump.h"

#include "platform/window/Window.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/shell/ShellState.h"
#include "runner/input/Input.h"
#include "runner/core/ProcessState.h"

#include <SDL.h>

void Runner_PumpMessages()
{
    if (SDL_WasInit(SDL_INIT_EVENTS)) Window_PumpEvents(); // keys, mouse and pads reach the live input state
    // A closed window ends the game, and so does a termination signal.
    if (Window_TakeQuitRequest() || Runner_QuitSignal()) g_Process.run.quitPosted = true;
    if (g_Process.run.quitPosted) {
        g_Process.run.quitPosted = false;
        g_Process.run.run = false;
    }
}

void Runner_PostQuit() { g_Process.run.quitPosted = true; }

void Runner_InitCommonControls() { IO_ClearLivePointers(); }

void Runner_ShutdownGdiplus() {}
