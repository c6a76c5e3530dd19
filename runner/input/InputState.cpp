// The input library's record.
#include "runner/input/InputState.h"

InputState g_Input; // state: the devices by IO_Init and IO_End, the keyboard and mouse state by Input_Reset

// Every pass starts from the same state, positions and pointer records included.
void Input_Reset() { g_Input.io = IOState{}; }
