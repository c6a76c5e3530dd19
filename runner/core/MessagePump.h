// The message pump: the window's messages, then a quit request (a closed window, a termination signal),
// which ends the main loop. Every wait of the runner spins through it (the frame wait, the input waits,
// long interpreter runs, the debugger link's pause).
#pragma once

// Handles every pending message; a quit request ends the pump and clears the run flag.
void Runner_PumpMessages();
// Tests: a pump of their own in place of the window's messages (null: the real pump again).
void Runner_SetPumpTestSeam(void (*pump)());
