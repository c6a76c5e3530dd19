// The main window over SDL: creation centred with the game's size and style, lazy showing, and the window
// procedure that turns SDL events into the runner's messages (keys as Windows virtual-key numbers).
#pragma once
#include <cstdint>

struct SDL_Window;
union SDL_Event;

// Virtual keys the procedure itself produces for the modifier keys.
enum : int { VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_F4 = 0x73, VK_RETURN = 0x0D,
             VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3,
             VK_LMENU = 0xA4, VK_RMENU = 0xA5 };

// The window's one up-call table: where the procedure hands input and requests on (filled by the runner's
// wiring step); any hook may be null.
struct WindowHooks {
    void (*keyDown)(int vk, bool repeat) = nullptr;
    void (*keyUp)(int vk) = nullptr;
    void (*character)(uint32_t codepoint) = nullptr;
    void (*mouseMove)(int x, int y) = nullptr;
    void (*mouseButton)(int button, bool down, int x, int y) = nullptr;  // 1 left, 2 right, 3 middle
    void (*mouseWheel)(bool up) = nullptr;
    void (*deviceChange)() = nullptr;                 // a game pad arrived or left
    void (*resized)(int width, int height) = nullptr; // the user sized the window (client size, -1 for none)
    void (*quit)() = nullptr;                         // the window was closed
    void (*pauseRequest)() = nullptr;                 // activation went to another application
    void (*toggleFullscreen)() = nullptr;             // Alt+Enter while the switch is allowed
    void (*displayLost)() = nullptr;                  // the display went away (DisplayLoss.h): the process ends after it
};

struct WindowState {
    SDL_Window* handle = nullptr;
    uint32_t    windowedStyle = 0;     // SDL window flags of the windowed style
    bool        borderless = false, resizable = false, fullscreen = false;
    bool        shown = false;
    bool        showCursor = true;     // the options' show-cursor switch
    bool        allowFullscreenSwitch = true;
    int         cursorKind = 0;        // 0 shown, -1 hidden
    int         captureCount = 0;
    bool        focus = false;
    bool        focusLossPending = false; // lost in this pump; a window of ours gaining it cancels the pause
    int         clientWidth = 0, clientHeight = 0;
    int         lastWindowedWidth = 0, lastWindowedHeight = 0;
    int         minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
    // The display mode full screen switches to (a mode the game chose); none: full screen over the desktop.
    bool        modeChosen = false;
    int         modeWidth = 0, modeHeight = 0, modeRefresh = 0;
    uint32_t    modeFormat = 0;
    WindowHooks hooks;
};
extern WindowState g_Window;

// Creates the hidden window with an OpenGL surface; flags are the general information's (bit 0 full screen,
// 5 show the cursor, 6 resizable, 14 borderless). False when SDL cannot make it.
bool Window_Create(int width, int height, uint32_t flags);
void Window_Destroy();
SDL_Window* Window_GetHandle();
void Window_SetHooks(const WindowHooks& hooks);
// Handles one event as the window procedure; true when it was the window's.
bool Window_Proc(const SDL_Event& event);
// Removes and handles every pending event.
void Window_PumpEvents();
// Shows the window the first time it is needed (first present, first dialog).
void Window_ShowPending();
void Window_BringToFront();
void Window_GetClientSize(int* width, int* height);
// Sizes the client area keeping the outer top-left corner; centre re-centres it on the screen.
void Window_SetClientSize(int width, int height, bool centre);
void Window_SetFullscreenState(bool fullscreen);
// The display's mode while the window is full screen: a mode the display lists (bits per pixel 0: any)
// replaces the desktop's from then on; false, and nothing changes, when it lists no such mode. Clearing goes
// back to full screen over the desktop.
bool Window_ChooseDisplayMode(int width, int height, int refresh, int bits);
void Window_ClearDisplayMode();
void Window_SetCaption(const char* caption);
// Limits of the client size (0 or less: none).
void Window_SetMinMax(int minWidth, int minHeight, int maxWidth, int maxHeight);
// The screen size of the window's display.
void Window_GetScreenSize(int* width, int* height);
