// The input library's state, one record in two parts by lifetime. The keyboard and mouse state (`io`, with
// the double-click switch) goes back with the start-up column's reset, Input_Reset: not in the pass reset,
// since the head-less end runs that before the pass's finish closes the recording and the pads. The devices
// (`devices`: the game pads, the recording or playback file and the virtual buttons) are made by the input
// start-up (IO_Init) and freed by the pass's finish (IO_End), each by one assignment of a fresh part. The
// library's other globals: the process's first-update flag (IOState.cpp, once per process) and the virtual
// buttons' draw seam (VirtualButtons.h, tests only).
#pragma once

#include "runner/input/Gamepad.h"
#include "runner/input/IOState.h"
#include "runner/input/InputRecord.h"
#include "runner/input/VirtualButtons.h"

// What the input start-up makes and the pass's finish frees; a fresh part owns nothing.
struct InputDevices {
    GamepadTable gamepads;
    InputRecording recording;
    VirtualButtonTable virtualButtons;
};

struct InputState {
    IOState io;           // Input_Reset
    InputDevices devices; // IO_Init, IO_End
};
extern InputState g_Input;

// The library's reset, first thing of every start-up: the keyboard and mouse state and the double-click
// switch, the key map the identity.
void Input_Reset();
