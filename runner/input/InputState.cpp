// The input library's record.
#include "runner/input/InputState.h"

InputState g_Input; // state: the pads, the file and the buttons by IO_Init and IO_End, the rest by Input_Reset

void Input_Reset()
{
    IO_Reset();
    g_Input.doubleClick = false;
}
