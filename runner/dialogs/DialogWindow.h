// Shows a DialogForm as a small modal panel over the game's window, drawn with the runner's own primitives
// and text, until OK or Cancel; the window's key, text and mouse events edit it meanwhile.
#pragma once
#include "runner/dialogs/DialogForm.h"

union SDL_Event;

// Runs the form until it closes; false (the form untouched) when there is no device to draw with.
bool DialogWindow_Run(DialogForm& form);
// One window event applied to the form (what DialogWindow_Run does with each); true when it was the form's.
bool DialogWindow_HandleEvent(DialogForm& form, const SDL_Event& event);
// Draws the panel over the whole window into the frame begun (the loop presents it).
void DialogWindow_Paint(DialogForm& form);
