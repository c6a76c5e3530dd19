// Window placement, system cursors, display work areas and the pointer over SDL.
#include "platform/window/WindowPlace.h"

#include "platform/window/DisplayLoss.h"
#include "platform/window/Window.h"

#include <SDL.h>

namespace {

// Places the window, sets system cursors, reports display areas and moves the pointer. The window
// calls fetch the handle each time and do nothing without one, which also covers a lost display,
// since its handler clears the handle. The cursor call needs no window, so it checks for the loss
// itself.
constexpr int kCursorSlots = 15;
SDL_Cursor* g_cursors[kCursorSlots] = {}; // kept: a cache of the system's cursors

// The SDL shape of each slot; slot 1 is the hidden cursor and has none.
const SDL_SystemCursor kCursorShapes[kCursorSlots] = {
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM,
    SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZENS,   SDL_SYSTEM_CURSOR_SIZENWSE,  SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_WAIT,     SDL_SYSTEM_CURSOR_HAND,      SDL_SYSTEM_CURSOR_NO,
    SDL_SYSTEM_CURSOR_WAITARROW, SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_SIZEALL,
};

} // namespace

bool Window_GetClientOrigin(int* x, int* y)
{
    SDL_Window* window = Window_GetHandle();
    if (!window) return false;
    SDL_GetWindowPosition(window, x, y);
    return true;
}

void Window_MoveClientTo(int x, int y)
{
    if (SDL_Window* window = Window_GetHandle()) SDL_SetWindowPosition(window, x, y);
}

void Window_ShowSystemCursor(int slot)
{
    if (slot < 0 || slot >= kCursorSlots || !SDL_WasInit(SDL_INIT_VIDEO) || Window_DisplayLost()) return;
    if (slot == 1) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // Each shape is created on first use and reused later. If creation fails, the slot stays null,
    // the current shape remains and the next call tries again.
    if (!g_cursors[slot]) g_cursors[slot] = SDL_CreateSystemCursor(kCursorShapes[slot]);
    if (g_cursors[slot]) SDL_SetCursor(g_cursors[slot]);
    SDL_ShowCursor(SDL_ENABLE);
}

int Window_DisplayCount()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
    int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

bool Window_GetDisplayWorkArea(int display, WindowRect* out)
{
    SDL_Rect r{};
    // SDL gives a position and size, while the result holds edges: x 1920 with width 1280 gives a
    // right edge of 3200, one past the last column.
    if (!out || SDL_GetDisplayUsableBounds(display, &r) != 0) return false;
    *out = {r.x, r.y, r.x + r.w, r.y + r.h};
    return true;
}

void Window_WarpPointer(int x, int y)
{
    if (SDL_Window* window = Window_GetHandle()) SDL_WarpMouseInWindow(window, x, y);
}
