// Keyboard, mouse, virtual-button and game-pad input of the runner: start and end of a run, the per-step
// update and what the main loop calls around it.
#pragma once

#include "runner/input/InputState.h" // IO_Clear and the state the update fills

class IniFile;

// Starts input on a state the start-up column put back (Runner_ResetStartUpTables): opens the record or playback file,
// makes the virtual-button table (with the buttons of "options.ini", open for the pass; null without one) and
// starts the game pads. The window's
// messages reach the input state through the wiring step.
void IO_Init(IniFile* optionsIni = nullptr);
// Shuts the game pads down, closes the record or playback file and frees the virtual-button table.
void IO_End();
// Turns the live input into this step's frame input, polls the game pads and hit-tests the virtual buttons;
// call at the start of every step, before the event passes read input.
void IO_Update();
// Copies the live pointer records into the per-frame copy the virtual buttons read (before every frame).
void IO_CopyPointerRecords();
// Clears the live pointer records (start-up).
void IO_ClearLivePointers();
// Draws the visible virtual buttons on top of the frame.
void VirtualButtons_Draw();
// Posts a "gamepad discovered" asynchronous event for every connected pad (game restart).
void Gamepad_AnnounceAll();
// The window's device-change message: looks for pads that arrived or left.
void Gamepad_OnDeviceChange();
