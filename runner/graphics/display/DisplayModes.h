// The primary display: its size and current mode, mode requests, and the pointer in screen coordinates.
#pragma once

int  Display_GetWidth();
int  Display_GetHeight();
// Bits per pixel and refresh rate of the current mode; -1 when the mode cannot be read.
int  Display_GetColourDepth();
int  Display_GetFrequency();
inline int Display_GetOrientation() { return 0; }
// A mode request: each field above 0 asks for that value, 0 or less keeps the current one. A mode the display
// lists is the one full screen switches to (at the next reset when the game is full screen now); the
// desktop's mode goes back to full screen over the desktop; any other request is refused.
bool Display_SetAll(int width, int height, int frequency, int bits);
// Whether the display offers a mode with the requested fields (the others as they are now).
bool Display_TestAll(int width, int height, int frequency, int bits);
// The anti-aliasing level kept for the next device reset: 2, 4, 8 or 16 stand, anything else is 0.
void Display_SetAALevel(int level);
void Display_SetVsync(bool on);
int  Display_GetMouseX();
int  Display_GetMouseY();
// Moves the pointer to a screen position, only while the game window has the keyboard focus.
void Display_SetMouse(int x, int y);
