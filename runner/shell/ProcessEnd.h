// The ends of a run that do not come from the game: termination and interrupt signals, and a process exit
// while a pass is still running. Both end the way a closed window or a finished pass ends.
#pragma once

// SIGTERM and SIGINT become a quit request, seen at the next message pump as a closed window is: the
// game's Game End events run and the shut-down saves. A second signal of either kind ends the process at
// once, as the signal does by default.
void Runner_InstallQuitSignals();
// The signal that asked the run to end (0: none).
int Runner_QuitSignal();
// Forgets a signal that was taken (tests).
void Runner_ClearQuitSignal();
// The shut-down of a pass that is still running when the process is told to leave (Process_Exit during the
// pass: a fatal runtime error, a data file that cannot be used): the end of the run and the library table's
// shut-down, once; nothing when no pass runs.
void Runner_EndRunBeforeExit();
