// The input library's record and its up-call table.
#include "runner/input/InputState.h"

#include "runner/input/InputUpCalls.h"

InputState g_Input; // state: the devices by IO_Init and IO_End, the keyboard and mouse state by Input_Reset
InputUpCalls g_InputUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

// Every pass starts from the same state, positions and pointer records included.
void Input_Reset() { g_Input.io = IOState{}; }
