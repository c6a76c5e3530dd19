// The window layer's state record: the main window, its up-call table and the open game pads.
#pragma once
#include <cstdint>
#include <map>

struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Joystick SDL_Joystick;

// An open game pad: a controller, or a joystick the controller model does not know.
struct WindowPad {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr; // the controller's own joystick for controllers
};
struct WindowPads {
    bool ready = false;
    std::map<int32_t, WindowPad> open; // by device instance id
};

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
    // Requests that wait for the runner to take them (Window.h): the window was closed; activation went to
    // another application (the pause event).
    bool        quitRequested = false;
    bool        pauseRequested = false;
    int         clientWidth = 0, clientHeight = 0;
    int         lastWindowedWidth = 0, lastWindowedHeight = 0;
    int         minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
    // The display mode full screen switches to (a mode the game chose); none: full screen over the desktop.
    bool        modeChosen = false;
    int         modeWidth = 0, modeHeight = 0, modeRefresh = 0;
    uint32_t    modeFormat = 0;
    WindowHooks hooks;
    // Kept by Window_Create: the open game pads (PadDevices.cpp), closed by the input finish, and whether the
    // display connection was lost (DisplayLoss.cpp): the process ends after it.
    WindowPads pads;
    bool displayLost = false;
};
extern WindowState g_Window;
