// The process's record: what outlives every restart, the process's switches and the command line's settings.
#pragma once

// The command line sets the switches once; a restart's command line names only the games ("-game",
// "-exit"), so every game of the process runs as the first did.
struct ProcessState {
    bool headless = false;           // "-headless": no dialogs at all
    bool showErrors = true;          // cleared by "-noerrors"
    bool returnToCallerGame = false; // the running game was started by another game that waits for its return
};
extern ProcessState g_Process;
