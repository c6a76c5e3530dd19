// Display and window built-ins: the screen and its mode, the renderer options, the main window and the mouse
// in window and room coordinates.
#pragma once

void DisplayWindow_RegisterBuiltins();
