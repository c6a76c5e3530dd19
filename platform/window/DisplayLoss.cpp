// The display library's I/O error handler, taken over for the window's hook.
#include "platform/window/DisplayLoss.h"

#include "platform/window/Window.h"

#include <SDL.h>

#include <cstring>

#include <unistd.h>

namespace {

// kept: the process that set the handler; a process forked from it is not it. Apart from g_Process: the
// window layer lies below the runner's core, and the handler reads it.
pid_t g_watcher = 0;

// The handler's type: it takes the library's display (its address only) and never returns.
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler handler);

int OnDisplayLost(void*)
{
    // A process forked from this one (a message box's, whose own connection it is) just ends. Once only: a
    // hook that met the dead connection again ends here too.
    if (!g_Window.displayLost && getpid() == g_watcher) {
        g_Window.displayLost = true;
        g_Window.handle = nullptr;
        if (g_Window.hooks.displayLost) g_Window.hooks.displayLost();
    }
    _exit(1);
}

} // namespace

bool Window_DisplayLost() { return g_Window.displayLost; }

void Window_WatchDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // The library SDL's driver already uses, looked up rather than linked: it is there when the driver is.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    if (auto set = reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(library, "XSetIOErrorHandler"))) {
        g_watcher = getpid();
        set(OnDisplayLost);
    }
    SDL_UnloadObject(library);
}
