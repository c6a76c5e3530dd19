// The input library's record and its up-call table.
#include "runner/input/InputState.h"

#include "runner/input/InputUpCalls.h"

InputState g_Input; // state: the pads, the file and the buttons by IO_Init and IO_End, the rest by Input_Reset
InputUpCalls g_InputUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

void Input_Reset()
{
    IO_Reset();
    g_Input.doubleClick = false;
}
