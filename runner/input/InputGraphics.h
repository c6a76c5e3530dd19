// What input reads of the graphics side for the virtual buttons: the window-to-GUI transform and the sizes
// GUI rectangles are placed with on the screen.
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

// The window-to-GUI transform, a 4x4 row-vector matrix (the GUI projection's inverse).
void IO_WindowToGui(float matrix[16]);
void IO_GuiMetrics(GuiDisplayMetrics* out);
// Window-space triangles over the whole back buffer (the virtual buttons), with the states and matrices put
// back after; nothing without a device.
void IO_DrawOverlayTriangles(const OverlayVertex* vertices, int32_t count);
