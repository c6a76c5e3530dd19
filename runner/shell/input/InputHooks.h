// What input asks of the graphics side: mapping the mouse through the views and the GUI, and drawing the
// virtual buttons. Installed by the graphics layer; absent hooks take the window as it is.
#pragma once
#include <cstdint>

// A vertex of the overlay's untextured triangle lists (24 bytes: position, colour 0xAARRGGBB, texture u, v).
struct OverlayVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

// Sizes for placing GUI rectangles on the screen.
struct GuiDisplayMetrics {
    int32_t guiWidth = -1, guiHeight = -1;     // display_set_gui_size; -1 when unset
    int32_t backBufferWidth = 0, backBufferHeight = 0;
    int32_t surfaceLeft = 0, surfaceTop = 0;   // the application surface's offsets in the back buffer
};

struct InputDisplayHooks {
    // Device 0..9's mouse in room coordinates through the views (the window position without a room); reads
    // the device's window position back through IO_GetDeviceMouse.
    void (*viewsMouse)(int* x, int* y, int device) = nullptr;
    // The window-to-GUI transform, a 4x4 row-vector matrix; false while there is none.
    bool (*windowToGui)(float matrix[16]) = nullptr;
    bool (*guiMetrics)(GuiDisplayMetrics* out) = nullptr;
    // Draws a triangle list in window space with the overlay's state, then restores the state.
    void (*drawOverlayTriangles)(const OverlayVertex* vertices, int32_t count) = nullptr;
};
void IO_SetDisplayHooks(const InputDisplayHooks& hooks);
// Fills the hooks that are still empty from the graphics layer (the views, the GUI set-up) and gives the
// window back-ends the device positions; the overlay drawing stays with the overlay's owner.
void IO_ConnectGraphics();
const InputDisplayHooks& IO_DisplayHooks();

// Device 0..9's mouse position in room coordinates (mouse_x, mouse_y, the mouse events); (0, 0) for others.
void IO_MouseRoomPosition(int32_t device, int32_t* x, int32_t* y);
// Device 0..9's mouse position in window client pixels; false (0, 0) for other devices.
bool IO_GetDeviceMouse(int device, int* x, int* y);
