// Placement of the main window on the screen, the system cursor shapes, the displays' work areas and the
// pointer: what the window built-ins ask of the desktop beyond creating and sizing the window.
#pragma once

struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The client area's top-left in screen coordinates; false without a window.
bool Window_GetClientOrigin(int* x, int* y);
// Moves the window so that its client area's top-left is at the screen point (size unchanged).
void Window_MoveClientTo(int x, int y);
// Shows the system cursor of a table slot: 0 arrow, 1 none (hidden), 2 cross, 3 I-beam, 4 size NE-SW,
// 5 size N-S, 6 size NW-SE, 7 size W-E, 8 up arrow, 9 wait, 10 hand, 11 no, 12 busy arrow, 13 help, 14 size all.
void Window_ShowSystemCursor(int slot);
// Number of displays, and the work area (the desktop less task bars) of one; false when it cannot be read.
int  Window_DisplayCount();
bool Window_GetDisplayWorkArea(int display, WindowRect* out);
// Moves the pointer to a client-area point.
void Window_WarpPointer(int x, int y);
