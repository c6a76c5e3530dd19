// The main window over SDL: creation centred with the game's size and style, lazy showing, and the window
// procedure that turns SDL events into the runner's messages (keys as Windows virtual-key numbers).
#pragma once
#include <cstdint>

#include "platform/window/WindowState.h"

union SDL_Event;

// Virtual keys the procedure itself produces for the modifier keys.
enum : int { VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_F4 = 0x73, VK_RETURN = 0x0D,
             VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3,
             VK_LMENU = 0xA4, VK_RMENU = 0xA5 };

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
// The requests the events left: whether the window was closed (Alt+F4, the close button, the system's quit)
// and whether activation went to another application. Each take answers the request and clears it; a peek
// leaves it for its taker.
bool Window_TakeQuitRequest();
bool Window_QuitRequested();
bool Window_TakePauseRequest();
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
// The screen size of the window's display.
void Window_GetScreenSize(int* width, int* height);
