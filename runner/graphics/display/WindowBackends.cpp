// Window back-ends over the window layer and the device record (the reset countdown and requested size).
#include "runner/graphics/display/WindowBackends.h"

#include "platform/window/Window.h"
#include "platform/window/WindowPlace.h"
#include "runner/core/Console.h"
#include "runner/graphics/GraphicsDevice.h"

#include <algorithm>

namespace {

// Cursor code -> cursor table slot, for the codes 0, -1, ..., -22.
const int8_t kCursorSlots[23] = {0, 1, 0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11, 12, 13, 10, 14};

} // namespace

void Window_ResetState()
{
    g_WindowBackend = WindowBackendState{};
    Window_ClearDisplayMode(); // the desktop's mode until the game asks for another
}

void Window_SetFullscreen(bool on)
{
    GraphicsDevice& d = g_GraphicsDevice;
    // Asking for the state already set must not schedule a reset or overwrite the remembered
    // windowed size.
    if (on == d.fullscreen) return;
    if (on) {
        // The size is saved now, while the back buffer still has its windowed dimensions.
        d.lastWindowedWidth = d.backWidth;
        d.lastWindowedHeight = d.backHeight;
    }
    d.fullscreen = on;
    d.resetCountdown = 1;  // the reset runs at the start of the next frame
}

bool Window_GetFullscreen() { return g_GraphicsDevice.fullscreen; }

void Window_SetCaptionText(const char* text)
{
    g_WindowBackend.caption = text ? text : "";
    // The title is set from the kept copy, so a null text reaches the window as an empty string.
    Window_SetCaption(g_WindowBackend.caption.c_str());
}

// The pointer belongs to the stored string and holds only until the caption is next changed or the
// state is reset.
const char* Window_GetCaption() { return g_WindowBackend.caption.c_str(); }

void Window_SetPosition(int x, int y) { Window_MoveClientTo(x, y); }

int Window_GetX()
{
    int x = 0, y = 0;
    Window_GetClientOrigin(&x, &y);
    return x;
}

int Window_GetY()
{
    int x = 0, y = 0;
    Window_GetClientOrigin(&x, &y);
    return y;
}

int Window_GetWidth()
{
    // Without a window the width reports the failure and the height returns 0 silently, so asking
    // for both prints one line.
    if (!Window_GetHandle()) {
        Console_Output("GetClientRect failed\n");
        return 0;
    }
    int w = 0, h = 0;
    Window_GetClientSize(&w, &h);
    return w;
}

int Window_GetHeight()
{
    if (!Window_GetHandle()) return 0;
    int w = 0, h = 0;
    Window_GetClientSize(&w, &h);
    return h;
}

void Window_SetSize(int width, int height)
{
    GraphicsDevice& d = g_GraphicsDevice;
    if (width <= 0 || height <= 0) return;
    // The request is recorded before the early return below, so it is kept even in full screen or
    // when the size already matches.
    d.requestedWidth = width;
    d.requestedHeight = height;
    int w = 0, h = 0;
    Window_GetClientSize(&w, &h);
    if ((w == width && h == height) || d.fullscreen) return;
    // A reset already due at the next frame stays due; otherwise it comes ten frames on.
    if (d.resetCountdown != 1 && d.resetCountdown <= 10) d.resetCountdown = 10;
}

void Window_SetRectangle(int x, int y, int width, int height)
{
    Window_SetPosition(x, y);
    Window_SetSize(width, height);
    // Set here and not in Window_SetPosition, so only a call giving both place and size marks the
    // window as placed.
    g_GraphicsDevice.windowPlaced = true;
}

// The limits apply the next time the window is sized.
void Window_SetMinWidth(int value) { g_Window.minWidth = value; }
void Window_SetMaxWidth(int value) { g_Window.maxWidth = value; }
void Window_SetMinHeight(int value) { g_Window.minHeight = value; }
void Window_SetMaxHeight(int value) { g_Window.maxHeight = value; }

// The alpha byte is forced on for clearing and taken off again by Window_GetColour, so 0x0000FF is
// kept as 0xFF0000FF and reads back as 0x0000FF.
void Window_SetColour(uint32_t colour) { g_WindowBackend.colour = colour | 0xFF000000u; }
uint32_t Window_GetColour() { return g_WindowBackend.colour & 0xFFFFFFu; }

int Window_CursorSlot(int value)
{
    // This range matches the 23 entries of the table; a wider one would index past its end.
    if (value > 0 || value < -22) return -1;
    // Codes are negated into an index, and several share a slot: -12 and -21 both give 10.
    return kCursorSlots[-value];
}

void Window_SetCursor(int value)
{
    // Stored before the check, so Window_GetCursor returns even a code that has no slot.
    g_WindowBackend.cursor = value;
    int slot = Window_CursorSlot(value);
    if (slot < 0) return;
    // While the cursor is not shown, only the code is kept; the slot and the system cursor stay as
    // they were.
    if (g_Window.showCursor) {
        g_WindowBackend.cursorSlot = slot;
        // Slot 1 is the hidden cursor, marked by a kind of -1.
        g_Window.cursorKind = slot == 1 ? -1 : 0;
        Window_ShowSystemCursor(slot);
    }
}

int Window_GetCursor() { return g_WindowBackend.cursor; }

int Window_GetVisibleRects(double x1, double y1, double x2, double y2, std::vector<double>* out)
{
    int count = Window_DisplayCount();
    if (out) out->clear();
    for (int display = 0; display < count; ++display) {
        // Starting from zeros keeps eight values for a display whose work area cannot be read, so
        // display n is found at index 8 * n.
        double values[8] = {};
        WindowRect area;
        if (Window_GetDisplayWorkArea(display, &area)) {
            // The comparisons are strict: a rectangle that only touches the work area's edge does
            // not overlap it, and its first four values stay 0.
            if (x2 > area.left && x1 < area.right && y2 > area.top && y1 < area.bottom) {
                values[0] = std::max(x1, double(area.left));
                values[1] = std::max(y1, double(area.top));
                values[2] = std::min(x2, double(area.right));
                values[3] = std::min(y2, double(area.bottom));
            }
            values[4] = area.left;
            values[5] = area.top;
            values[6] = area.right;
            values[7] = area.bottom;
        }
        // With a null list the call still returns the display count.
        if (out) out->insert(out->end(), values, values + 8);
    }
    return count;
}

void Window_GetDeviceMouse(int device, int* x, int* y)
{
    int mx = 0, my = 0;
    bool released = false;
    // With no hook installed, or a device outside 0..9, the position stays 0, 0. The released flag
    // is asked for but not used.
    if (device >= 0 && device <= 9 && g_GraphicsHooks.frameMouse) g_GraphicsHooks.frameMouse(device, &mx, &my, &released);
    if (x) *x = mx;
    if (y) *y = my;
}

int Window_GetMouseX()
{
    int x = 0, y = 0;
    Window_GetDeviceMouse(0, &x, &y);
    return x;
}

int Window_GetMouseY()
{
    int x = 0, y = 0;
    Window_GetDeviceMouse(0, &x, &y);
    return y;
}

void Window_SetMouse(int x, int y)
{
    if (!g_Window.focus) return;
    Window_WarpPointer(x, y);
}
