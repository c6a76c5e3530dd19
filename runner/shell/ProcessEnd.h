// The ends of a run that do not come from the game: termination, interrupt and hang-up signals, a lost
// display, and a process exit while a pass is still running. Each ends the way a closed window or a
// finished pass ends: the Game End events run and the shut-down saves.
#pragma once
#include "runner/core/QuitSignal.h"

// SIGTERM, SIGINT and SIGHUP become a quit request, seen at the next message pump as a closed window is:
// the game's Game End events run and the shut-down saves, and the process ends with 128 + the signal. A
// second signal of any of the three ends the process at once, as the signal does by default. SIGXFSZ is
// ignored: a write past the process's file-size limit fails as a write error.
void Runner_InstallQuitSignals();
// The quit mark the handler sets is core's (core/QuitSignal.h).

// A box of the platform's own (SDL's message boxes run in a process of their own, which the calling thread
// waits for) is open from Begin to End: a quit signal meanwhile ends the box's process, so that the box
// returns as closed. Begin is false, and no box is to be shown, once the run is ending.
bool Runner_BeginPlatformBox();
void Runner_EndPlatformBox();

// The pass's Game End (the room end and Game End events, the rooms freed), once a pass however it ends.
void Runner_EndGame();
// The shut-down of a pass that is still running when the process is told to leave (Process_Exit during the
// pass: a fatal runtime error, a data file that cannot be used): the end of the run and the library table's
// shut-down, once; nothing when no pass runs. When a quit signal asked the run to end, the Game End events
// run first and the code becomes the signal's. The code the process leaves with.
int Runner_EndRunBeforeExit(int code);
// The display went away under the window: the Game End events and the shut-down's steps that save run, the
// ones that need the window system do not (they would wait for a server that is gone).
void Runner_EndWithoutDisplay();
