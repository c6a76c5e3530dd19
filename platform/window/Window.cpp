// The main window: creation, showing, sizing, caption and full-screen state over SDL.
#include "platform/window/Window.h"

#include "platform/window/DisplayLoss.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

WindowState g_Window; // state: made by the graphics start-up, ended by its shut-down

namespace {

bool InitVideo()
{
    return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Why no window the user can see can be made, or "". The drivers that draw off the screen are taken
// only when asked for by name (tests, head-less tools); SDL falls back on them when there is no display.
std::string NoWindowReason()
{
    if (!InitVideo()) return std::string("the window system cannot be reached (") + SDL_GetError() + ")";
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool offScreen = driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0);
    if (offScreen && !(asked && strstr(asked, driver))) return "no display to show it on (check DISPLAY)";
    return "";
}

// The GL driver is loaded once for the process and kept. Left to the window, it would be loaded with every
// window and unloaded with it (every pass of the restart loop): what the driver keeps allocated for the
// process then outlives its code and reads as a leak of an unloaded module, once per pass.
void KeepGLDriverLoaded()
{
    static bool loaded = false; // kept: the driver stays loaded for the process
    if (!loaded) loaded = SDL_GL_LoadLibrary(nullptr) == 0;
}

void ApplyLimits()
{
    if (!g_Window.handle) return;
    SDL_SetWindowMinimumSize(g_Window.handle, std::max(1, g_Window.minWidth), std::max(1, g_Window.minHeight));
    int maxW = g_Window.maxWidth > 0 ? g_Window.maxWidth : 16384;
    int maxH = g_Window.maxHeight > 0 ? g_Window.maxHeight : 16384;
    SDL_SetWindowMaximumSize(g_Window.handle, maxW, maxH);
}

} // namespace

void Window_GetScreenSize(int* width, int* height)
{
    if (g_Window.fullscreen && g_Window.modeChosen) {
        // Full screen in a mode the game chose: the screen is that mode's size.
        if (width) *width = g_Window.modeWidth;
        if (height) *height = g_Window.modeHeight;
        return;
    }
    InitVideo();
    SDL_DisplayMode mode{};
    int display = g_Window.handle ? std::max(0, SDL_GetWindowDisplayIndex(g_Window.handle)) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
        mode.w = 1920;  // the offscreen driver reports no display: take a common desktop size
        mode.h = 1080;
    }
    if (width) *width = mode.w;
    if (height) *height = mode.h;
}

bool Window_Create(int width, int height, uint32_t flags)
{
    if (g_Window.handle) return true;
    if (std::string reason = NoWindowReason(); !reason.empty()) {
        fprintf(stderr, "Failed to create mainwindow: %s\n", reason.c_str());
        return false;
    }
    WindowState fresh;
    fresh.hooks = g_Window.hooks;
    fresh.pads = std::move(g_Window.pads);
    fresh.displayLost = g_Window.displayLost;
    g_Window = std::move(fresh);
    g_Window.borderless = (flags & (1u << 14)) != 0;
    g_Window.resizable = (flags & (1u << 6)) != 0;
    g_Window.fullscreen = (flags & 1u) != 0;
    int screenW = 0, screenH = 0;
    Window_GetScreenSize(&screenW, &screenH);
    // Room for the caption and frame unless borderless.
    int reserve = g_Window.borderless ? 0 : 30 + 2 * 4;
    g_Window.clientWidth = std::clamp(width, 1, screenW);
    g_Window.clientHeight = std::clamp(height, 1, std::max(1, screenH - reserve));
    g_Window.lastWindowedWidth = width;
    g_Window.lastWindowedHeight = height;
    g_Window.windowedStyle = g_Window.borderless ? SDL_WINDOW_BORDERLESS : g_Window.resizable ? SDL_WINDOW_RESIZABLE : 0;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    KeepGLDriverLoaded();
    uint32_t style = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                     (g_Window.fullscreen ? uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP) : g_Window.windowedStyle);
    g_Window.handle = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g_Window.clientWidth,
                                       g_Window.clientHeight, style);
    if (!g_Window.handle) {
        fprintf(stderr, "Failed to create mainwindow: %s\n", SDL_GetError());
        return false;
    }
    g_Window.cursorKind = (flags & (1u << 5)) && g_Window.showCursor ? 0 : -1;
    SDL_ShowCursor(g_Window.cursorKind == 0 ? SDL_ENABLE : SDL_DISABLE);
    ApplyLimits();
    Window_WatchDisplay();
    return true;
}

void Window_Destroy()
{
    if (g_Window.handle) SDL_DestroyWindow(g_Window.handle);
    g_Window.handle = nullptr;
    g_Window.shown = false;
}

SDL_Window* Window_GetHandle() { return g_Window.handle; }
void Window_SetHooks(const WindowHooks& hooks) { g_Window.hooks = hooks; }

bool Window_TakeQuitRequest() { return std::exchange(g_Window.quitRequested, false); }
bool Window_QuitRequested() { return g_Window.quitRequested; }
bool Window_TakePauseRequest() { return std::exchange(g_Window.pauseRequested, false); }

void Window_ShowPending()
{
    if (!g_Window.handle || g_Window.shown) return;
    SDL_ShowWindow(g_Window.handle);
    g_Window.shown = true;
    // A framed window needs a few passes before the window manager has placed it.
    for (int pass = 0, passes = g_Window.borderless ? 1 : 10; pass < passes; ++pass) Window_PumpEvents();
}

void Window_BringToFront()
{
    if (!g_Window.handle) return;
    SDL_ShowWindow(g_Window.handle);
    g_Window.shown = true;
    SDL_RaiseWindow(g_Window.handle);
}

void Window_GetClientSize(int* width, int* height)
{
    int w = g_Window.clientWidth, h = g_Window.clientHeight;
    if (g_Window.handle) SDL_GetWindowSize(g_Window.handle, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

void Window_SetClientSize(int width, int height, bool centre)
{
    if (!g_Window.handle || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(g_Window.handle, width, height);
    if (centre) SDL_SetWindowPosition(g_Window.handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    g_Window.clientWidth = width;
    g_Window.clientHeight = height;
}

void Window_SetFullscreenState(bool fullscreen)
{
    g_Window.fullscreen = fullscreen;
    if (!g_Window.handle) return;
    if (fullscreen && g_Window.modeChosen) {
        SDL_DisplayMode mode{g_Window.modeFormat, g_Window.modeWidth, g_Window.modeHeight, g_Window.modeRefresh, nullptr};
        SDL_SetWindowDisplayMode(g_Window.handle, &mode);
        SDL_SetWindowFullscreen(g_Window.handle, SDL_WINDOW_FULLSCREEN);
        return;
    }
    SDL_SetWindowFullscreen(g_Window.handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window_ChooseDisplayMode(int width, int height, int refresh, int bits)
{
    InitVideo();
    int display = g_Window.handle ? std::max(0, SDL_GetWindowDisplayIndex(g_Window.handle)) : 0;
    for (int i = 0, count = SDL_GetNumDisplayModes(display); i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        if (mode.w != width || mode.h != height || mode.refresh_rate != refresh) continue;
        if (bits > 0 && int(SDL_BITSPERPIXEL(mode.format)) != bits) continue;
        g_Window.modeChosen = true;
        g_Window.modeWidth = mode.w;
        g_Window.modeHeight = mode.h;
        g_Window.modeRefresh = mode.refresh_rate;
        g_Window.modeFormat = mode.format;
        return true;
    }
    return false;
}

void Window_ClearDisplayMode() { g_Window.modeChosen = false; }

void Window_SetCaption(const char* caption)
{
    if (g_Window.handle) SDL_SetWindowTitle(g_Window.handle, caption ? caption : "");
}
