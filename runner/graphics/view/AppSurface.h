// The application surface the room is drawn into (its switches, pending resize and size to restore), the
// view scale of the view loop, the GUI's window-space projection, and copying the surface to the window.
#pragma once
#include <cstdint>

struct AppSurfaceState {
    bool enabled = true;           // application_surface_enable
    bool enabledThisFrame = true;  // the switch as the current pass took it
    bool enabledLastFrame = true;
    int  savedWidth = -1, savedHeight = -1;  // the size it had when it was disabled
    int  requestedWidth = 0, requestedHeight = 0;
    bool resizePending = false;
    bool drawEnabled = true;       // application_surface_draw_enable: false when the game draws it itself
};

// The application-surface size divided by the bounding box of the visible view ports while the views draw;
// 1 outside the view loop.
struct ViewScale {
    float sx = 1.0f, sy = 1.0f;
};

constexpr double kGUIOffsetUnset = 2147483648.0;

struct GUIState {
    int    width = -1, height = -1;
    bool   maximise = false;
    float  xScale = 1.0f, yScale = 1.0f;
    double xOffset = kGUIOffsetUnset, yOffset = kGUIOffsetUnset;
    bool   drawing = false;        // only while the three GUI events run
    float  inverse[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The screen size as last recorded (window creation, device reset, making the application surface);
// room start compares the size its views need with it.
struct RecordedScreen {
    int width = -1, height = -1;
};

// The application surface's switches, the view scale, the GUI projection and the recorded screen size, which
// the start-up column of each pass assigns fresh.
struct AppViewState {
    AppSurfaceState switches;
    ViewScale       viewScale;
    GUIState        gui;
    RecordedScreen  recordedScreen;
};

// Back to the start-up state (the graphics start-up and tests).
void AppSurface_ResetState();

// Back-ends of application_surface_enable, _draw_enable and _is_enabled, and of surface_resize on it.
void AppSurface_Enable(bool on);
void AppSurface_DrawEnable(bool on);
bool AppSurface_IsEnabled();
void AppSurface_RequestResize(int width, int height);
// Back-ends of display_set_gui_size and display_set_gui_maximise (the optional values left unset: NaN).
void Display_SetGUISize(int width, int height);
void Display_SetGUIMaximise(bool hasScale, float xScale, float yScale, bool hasOffset, double xOffset, double yOffset);

// The window rectangle the application surface covers (letterboxed when the aspect ratio is kept).
void GR_GetAppSurfaceRect(int* left, int* top, int* right, int* bottom);
// Draws a surface to the window over (x, y, width, height); with keepAspect it is letterboxed, with
// setStates the blend, depth, cull, fog, lighting, alpha-test and stencil states are off for it.
void AppSurface_DrawScaled(int surface, int x, int y, int width, int height, bool keepAspect, bool setStates);

void GR_GetGUIMatrices(float* view, float* inverse, float* xScale, float* yScale, float* xOffset, float* yOffset);
void GR_ApplyGUIMatrices();
void GR_SetupGUIProjection();

// `g_AppView`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
