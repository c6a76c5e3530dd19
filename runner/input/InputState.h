// The input library's state, one record: the keyboard and mouse state, the game pads, the recording or
// playback file, the virtual buttons and the double-click switch. The pads, the file and the buttons are
// made by the input start-up (IO_Init) and freed by the pass's finish (IO_End); the rest goes back with the
// start-up reset. The library's other globals: the process's first-update flag (IOState.cpp, once per
// process) and the virtual buttons' draw seam (VirtualButtons.h, tests only).
#pragma once

#include "runner/input/Gamepad.h"
#include "runner/input/IOState.h"
#include "runner/input/InputRecord.h"
#include "runner/input/VirtualButtons.h"

struct InputState {
    IOState io;
    GamepadTable gamepads;
    InputRecording recording;
    VirtualButtonTable virtualButtons;
    bool doubleClick = false; // device_mouse_dbclick_enable's setting; nothing reads it
};
extern InputState g_Input;

// The library's reset, first thing of every start-up (not in the pass reset: the head-less end runs that
// before the pass's finish closes the recording and the pads): the keyboard and mouse state and the switch.
void Input_Reset();
