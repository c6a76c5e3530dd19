// The display going away under the window (its X server ended, the connection broken).
#pragma once

// Where the window is on an X display: a lost connection is handed to the window's `displayLost` hook
// instead of the display library's own answer, which ends the process from inside the event pump with
// the pass still standing (its static destructors then free what the pass still uses, and crash). After
// the hook the process ends at once with code 1, without the pass's orderly end: that end goes through the
// window system, whose waits for the server's answers (the window's destruction waits for its unmapping)
// never end once the server is gone.
void Window_WatchDisplay();
