// The views as the mouse sees them: one record per view, refreshed by the draw pass, and the mappings from
// window positions to room positions through one view or through all of them, and back.
#pragma once
#include <cstdint>

enum : int { VIEW_MOUSE_RECORDS = 32 };

struct ViewMouseRecord {
    bool  active = false;
    float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    float portX = 0, portY = 0, portWidth = 0, portHeight = 0;
    float angle = 0;
    int   surfaceId = -1, cameraId = -1;
};

void ViewMouse_ClearAll();

// A position relative to the application-surface picture, through one view; false (outputs untouched) for an
// index above 31, an inactive record or a zero port.
bool Window_MouseToView(int view, int x, int y, int* roomX, int* roomY);
// A window position through the visible views that draw to the screen, the highest index first.
void Window_MouseToViews(int x, int y, int* roomX, int* roomY);
int  Window_GetViewMouseX(int view);
int  Window_GetViewMouseY(int view);
void Window_GetViewsMouse(int* x, int* y, int device);
int  Window_GetViewsMouseX(int device);
int  Window_GetViewsMouseY(int device);
// A room position to the window through one view.
void GR_RoomToScreen(int view, float x, float y, int* outX, int* outY);

// `g_ViewMouse`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
