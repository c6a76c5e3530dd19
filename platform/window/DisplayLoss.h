// The display going away under the window (its X server ended, the connection broken).
#pragma once

// Where the window is on an X display: a lost connection is handed to the window's `displayLost` hook
// instead of the display library's own answer, which ends the process from inside the event pump with
// the pass still standing (its static destructors then free what the pass still uses). The hook must not
// return; if it does, or the display is lost again while it ends the process, the process ends at once
// with code 1.
void Window_WatchDisplay();
