// The primary display through SDL: mode queries, the accepted mode requests and the screen pointer.
#include "runner/graphics/display/DisplayModes.h"

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"

#include <SDL.h>

namespace {

// Reads the state of SDL's display 0, judges mode requests against it and records the accepted
// settings in the window and device records. RequestedMode completes a request from the current
// mode and SameMode compares the result with real modes; Display_SetAll and Display_TestAll share
// both, but only the first changes anything. An accepted change reaches a full-screen game through
// the reset countdown. Mode requests fail while SDL's video subsystem is not running.
bool CurrentMode(SDL_DisplayMode* mode)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_GetCurrentDisplayMode(0, mode) == 0;
}

// The mode a request asks for: the current mode with the fields above 0 replaced.
bool RequestedMode(int width, int height, int frequency, int bits, SDL_DisplayMode* current, SDL_DisplayMode* want)
{
    if (!CurrentMode(current)) return false;
    *want = *current;
    if (width > 0) want->w = width;
    if (height > 0) want->h = height;
    if (frequency > 0) want->refresh_rate = frequency;
    if (bits > 0) want->format = 0;  // matched on its bits below
    return true;
}

bool SameMode(const SDL_DisplayMode& a, const SDL_DisplayMode& b, int bits)
{
    // With a depth requested, only the format of a is looked at, so the real mode has to be the
    // first argument; the wanted mode's format is 0 by then.
    int aBits = int(SDL_BITSPERPIXEL(a.format));
    return a.w == b.w && a.h == b.h && a.refresh_rate == b.refresh_rate && (bits > 0 ? aBits == bits : a.format == b.format);
}

} // namespace

int Display_GetWidth()
{
    int w = 0, h = 0;
    Window_GetScreenSize(&w, &h);
    return w;
}

int Display_GetHeight()
{
    int w = 0, h = 0;
    Window_GetScreenSize(&w, &h);
    return h;
}

int Display_GetColourDepth()
{
    SDL_DisplayMode mode;
    return CurrentMode(&mode) ? int(SDL_BITSPERPIXEL(mode.format)) : -1;
}

int Display_GetFrequency()
{
    SDL_DisplayMode mode;
    return CurrentMode(&mode) ? mode.refresh_rate : -1;
}

bool Display_SetAll(int width, int height, int frequency, int bits)
{
    SDL_DisplayMode current, want, desktop;
    if (!RequestedMode(width, height, frequency, bits, &current, &want)) return false;
    // The wanted mode is compared with the desktop's as well as the current one, because a mode
    // chosen earlier may be what is current now.
    bool backToDesktop = SDL_GetDesktopDisplayMode(0, &desktop) == 0 && SameMode(desktop, want, bits);
    // Asking for the current mode when none was chosen succeeds without a reset. If one was
    // chosen, the request goes on to be recorded unless it matches the desktop.
    if (backToDesktop || (SameMode(current, want, bits) && !g_Window.modeChosen)) {
        if (g_Window.modeChosen && backToDesktop) {
            Window_ClearDisplayMode();
            // A windowed game needs no reset here, since the chosen mode matters only to full
            // screen.
            if (g_GraphicsDevice.fullscreen) g_GraphicsDevice.resetCountdown = 1;
        }
        return true;
    }
    // Another mode the display lists: full screen switches to it (at once when the game is full screen).
    if (!Window_ChooseDisplayMode(want.w, want.h, want.refresh_rate, bits)) return false;
    if (g_GraphicsDevice.fullscreen) g_GraphicsDevice.resetCountdown = 1;
    return true;
}

bool Display_TestAll(int width, int height, int frequency, int bits)
{
    SDL_DisplayMode current, want;
    if (!RequestedMode(width, height, frequency, bits, &current, &want)) return false;
    // The current mode passes without being looked up in the list.
    if (SameMode(current, want, bits)) return true;
    // SDL returns a negative count on failure, so the loop is skipped and the answer is false.
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && SameMode(mode, want, bits)) return true;
    }
    return false;
}

void Display_SetAALevel(int level)
{
    // Only the low byte counts: 258 becomes 2 and stands, while 3 ends as 0.
    level &= 0xFF;
    g_GraphicsDevice.aaLevel = (level == 2 || level == 4 || level == 8 || level == 16) ? level : 0;
}

void Display_SetVsync(bool on) { g_GraphicsDevice.vsyncRequested = on; }

int Display_GetMouseX()
{
    int x = 0, y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&x, &y);
    return x;
}

int Display_GetMouseY()
{
    int x = 0, y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&x, &y);
    return y;
}

void Display_SetMouse(int x, int y)
{
    SDL_Window* window = Window_GetHandle();
    // Without the null test, no window and no focused window would compare equal and the pointer
    // would be moved.
    if (window && SDL_GetKeyboardFocus() == window) SDL_WarpMouseGlobal(x, y);
}
