// The quit mark: the termination signal that asked the run to end, set in the signal's handler (the shell
// installs it, shell/ProcessEnd.h); and whether the run is being ended from outside, which the message pump,
// the dialogs and the shell's ends read.
#pragma once

// The signal that asked the run to end (0: none). A signal between passes still ends the run: no reset
// clears it.
int Runner_QuitSignal();
// Called from the signal's handler (async-signal-safe).
void Runner_SetQuitSignal(int signal);
// Forgets a signal that was taken (tests).
void Runner_ClearQuitSignal();
// True once the run is being ended from outside (a quit signal, the display gone): no box opens any more.
bool Runner_Ending();
