// The display library's I/O error handler, taken over for the window's hook.
#include "platform/window/DisplayLoss.h"

#include "platform/window/Window.h"

#include <SDL.h>

#include <cstring>

#include <unistd.h>

namespace {

bool g_Lost = false; // state: set when the display connection is first lost; the process ends after it

// The handler's type: it takes the library's display (its address only) and never returns.
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler handler);

int OnDisplayLost(void*)
{
    // Once only: a hook that met the dead connection again ends here too.
    if (!g_Lost) {
        g_Lost = true;
        if (g_Window.hooks.displayLost) g_Window.hooks.displayLost();
    }
    _exit(1);
}

} // namespace

void Window_WatchDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // The library SDL's driver already uses, looked up rather than linked: it is there when the driver is.
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    if (auto set = reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(library, "XSetIOErrorHandler"))) set(OnDisplayLost);
    SDL_UnloadObject(library);
}
