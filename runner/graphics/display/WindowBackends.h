// Back-ends of the window built-ins: full screen, caption, position, size and its limits, the clear colour,
// the cursor, the displays' visible rectangles and the mouse in client coordinates.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct WindowBackendState {
    std::string caption;
    uint32_t    colour = 0xFF000000u;  // 0xFFBBGGRR, always opaque: what the draw pass clears the window to
    int         cursor = 0;            // the last value given to Window_SetCursor
    int         cursorSlot = 0;        // the system cursor in use (0 arrow, 1 hidden, ...)
};

// Clears the window state (start-up of every pass): caption, colour and cursor.
void Window_ResetState();

void Window_SetFullscreen(bool on);
bool Window_GetFullscreen();
// Keeps a copy of the caption (null or empty: the empty caption) and sets it as the window's title.
void Window_SetCaptionText(const char* text);
const char* Window_GetCaption();
void Window_SetPosition(int x, int y);
int  Window_GetX();
int  Window_GetY();
int  Window_GetWidth();
int  Window_GetHeight();
// Records the requested client size and schedules the device reset that applies it.
void Window_SetSize(int width, int height);
void Window_SetRectangle(int x, int y, int width, int height);
void Window_SetMinWidth(int value);
void Window_SetMaxWidth(int value);
void Window_SetMinHeight(int value);
void Window_SetMaxHeight(int value);
void Window_SetColour(uint32_t colour);
uint32_t Window_GetColour();
// Cursor codes 0..-22 (the cr_* constants) pick a system cursor; any other value is only stored.
void Window_SetCursor(int value);
int  Window_GetCursor();
// The cursor table slot of a cursor code, -1 outside 0..-22.
int  Window_CursorSlot(int value);
// For each display: the part of (x1, y1)-(x2, y2) inside its work area, then the work area (8 values each).
int  Window_GetVisibleRects(double x1, double y1, double x2, double y2, std::vector<double>* out);
// Device 0's mouse position in the client area.
int  Window_GetMouseX();
int  Window_GetMouseY();
// A device's mouse position in the client area, as the input state holds it (0, 0 for a device above 9).
void Window_GetDeviceMouse(int device, int* x, int* y);
// Moves the pointer to a client point, only while the window is active.
void Window_SetMouse(int x, int y);

// `g_WindowBackend`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
