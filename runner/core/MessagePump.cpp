// The message pump over the window layer and the process record.
#include "runner/core/MessagePump.h"

#include "platform/window/Window.h"
#include "runner/core/ProcessState.h"
#include "runner/core/QuitSignal.h"

#include <SDL.h>

namespace {
void (*g_PumpTestSeam)() = nullptr; // kept: test seam (a pump of the tests' own)
}

void Runner_SetPumpTestSeam(void (*pump)()) { g_PumpTestSeam = pump; }

void Runner_PumpMessages()
{
    if (g_PumpTestSeam) return g_PumpTestSeam();
    if (SDL_WasInit(SDL_INIT_EVENTS)) Window_PumpEvents(); // keys, mouse and pads reach the live input state
    // A closed window ends the game, and so does a termination signal.
    if (Window_TakeQuitRequest() || Runner_QuitSignal()) g_Process.run.quitPosted = true;
    if (g_Process.run.quitPosted) {
        g_Process.run.quitPosted = false;
        g_Process.run.run = false;
    }
}
