// The display going away under the window (its X server ended, the connection broken).
#pragma once

// Where the window is on an X display: a lost connection is handed to the window's `displayLost` hook
// instead of the display library's own answer, which ends the process from inside the event pump with
// the pass still standing (its static destructors then free what the pass still uses, and crash). The hook
// ends the game (its saves) but not the window system, whose waits for the server's answers (the window's
// destruction waits for its unmapping) never end once the server is gone; after it the process ends at
// once with code 1.
void Window_WatchDisplay();
// True once the display is gone: the window is forgotten (never destroyed), and what would still talk to
// the server (the event pump, the cursor) does nothing.
bool Window_DisplayLost();
