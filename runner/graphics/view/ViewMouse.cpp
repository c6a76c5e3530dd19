// Mouse mapping through the views, in both data formats (views by their own fields, or by their cameras).
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/EventRoom.h"
#include "runner/core/CoreState.h"

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

int Rint(double v) { return int(std::nearbyint(v)); }

bool RoomSize(int32_t* width, int32_t* height)
{
    EventRoomInfo room;
    if (!Event_CurrentRoom(&room)) return false;
    *width = room.width;
    *height = room.height;
    return true;
}

// The picture's left and top offsets in the window.
void PictureOffsets(int* left, int* top)
{
    int r = 0, b = 0;
    GR_GetAppSurfaceRect(left, top, &r, &b);
}

// The position in application-surface pixels, before the port is taken off.
void ToSurface(int x, int y, double* sxOut, double* syOut)
{
    int W = 0, H = 0, pl = 0, pt = 0;
    Window_GetClientSize(&W, &H);
    PictureOffsets(&pl, &pt);
    double A = g_AppSurface.width, B = g_AppSurface.height;
    double dw = W - 2 * pl, dh = H - 2 * pt;
    *sxOut = dw != 0 ? A / dw / g_AppView.viewScale.sx * x : 0;
    *syOut = dh != 0 ? B / dh / g_AppView.viewScale.sy * y : 0;
}

} // namespace

void ViewMouse_ClearAll()
{
    for (ViewMouseRecord& record : g_ViewMouse) record = ViewMouseRecord{};
}

bool Window_MouseToView(int view, int x, int y, int* roomX, int* roomY)
{
    if (view < 0 || view >= VIEW_MOUSE_RECORDS) return false;
    const ViewMouseRecord& r = g_ViewMouse[view];
    if (!r.active || r.portWidth == 0 || r.portHeight == 0) return false;
    double ax = 0, ay = 0;
    ToSurface(x, y, &ax, &ay);
    double px = double(int(ax) - int(r.portX)), py = double(int(ay) - int(r.portY));
    if (g_Core.game.frameClockOn) {
        CCamera* camera = g_CameraManager.GetCamera(r.cameraId);
        if (!camera) return false;
        float m[16];
        camera->GetInvViewProjMat(m);
        double cx = px / r.portWidth * 2 - 1, cy = py / r.portHeight * 2 - 1;
        *roomX = int(cx * m[0] + cy * m[4] + m[12]);
        *roomY = int(cx * m[1] + cy * m[5] + m[13]);
        return true;
    }
    double rx = px * r.viewWidth / r.portWidth, ry = py * r.viewHeight / r.portHeight;
    if (std::fabs(r.angle) < 0.01) {
        *roomX = Rint(r.viewX + rx);
        *roomY = Rint(r.viewY + ry);
        return true;
    }
    double t = -r.angle * kPi / 180.0;
    double dx = rx - r.viewWidth / 2, dy = ry - r.viewHeight / 2;
    double cx = r.viewX + r.viewWidth / 2, cy = r.viewY + r.viewHeight / 2;
    *roomX = Rint(cx + dx * std::cos(t) + dy * std::sin(t));
    *roomY = Rint(cy - dx * std::sin(t) + dy * std::cos(t));
    return true;
}

void Window_MouseToViews(int x, int y, int* roomX, int* roomY)
{
    int pl = 0, pt = 0;
    PictureOffsets(&pl, &pt);
    x -= pl;
    y -= pt;
    int32_t roomW = 0, roomH = 0;
    bool room = RoomSize(&roomW, &roomH);
    int lowest = -1;
    if (room) {
        for (int view = 7; view >= 0; --view) {
            const ViewMouseRecord& r = g_ViewMouse[view];
            if (!r.active || r.surfaceId != -1) continue;
            lowest = view;
            int mx = 0, my = 0;
            if (!Window_MouseToView(view, x, y, &mx, &my)) continue;
            bool inside;
            if (g_Core.game.frameClockOn) {
                double ax = 0, ay = 0;
                ToSurface(x, y, &ax, &ay);
                int sx = int(ax), sy = int(ay);
                inside = sx >= r.portX && sx < r.portX + r.portWidth && sy >= r.portY && sy < r.portY + r.portHeight;
            } else {
                inside = mx >= r.viewX && mx < r.viewX + r.viewWidth && my >= r.viewY && my < r.viewY + r.viewHeight;
            }
            if (inside) {
                *roomX = mx;
                *roomY = my;
                return;
            }
        }
    }
    if (lowest >= 0) {
        *roomX = x;
        *roomY = y;
        Window_MouseToView(lowest, x, y, roomX, roomY);
        return;
    }
    int W = 0, H = 0;
    Window_GetClientSize(&W, &H);
    double dw = W - 2 * pl, dh = H - 2 * pt;
    double fx = room && dw != 0 ? roomW / dw : 1, fy = room && dh != 0 ? roomH / dh : 1;
    *roomX = int(x * fx);
    *roomY = int(y * fy);
}

// An inactive view leaves the position relative to the picture.
int Window_GetViewMouseX(int view)
{
    int pl = 0, pt = 0;
    PictureOffsets(&pl, &pt);
    int x = Window_GetMouseX() - pl, y = Window_GetMouseY() - pt, rx = x, ry = y;
    Window_MouseToView(view, x, y, &rx, &ry);
    return rx;
}

int Window_GetViewMouseY(int view)
{
    int pl = 0, pt = 0;
    PictureOffsets(&pl, &pt);
    int x = Window_GetMouseX() - pl, y = Window_GetMouseY() - pt, rx = x, ry = y;
    Window_MouseToView(view, x, y, &rx, &ry);
    return ry;
}

void Window_GetViewsMouse(int* x, int* y, int device)
{
    if (device > 9) {
        *x = *y = 0;
        return;
    }
    int wx = 0, wy = 0;
    Window_GetDeviceMouse(device, &wx, &wy);
    int32_t roomW = 0, roomH = 0;
    if (!RoomSize(&roomW, &roomH)) {
        *x = wx;
        *y = wy;
        return;
    }
    Window_MouseToViews(wx, wy, x, y);
}

int Window_GetViewsMouseX(int device)
{
    int x = 0, y = 0;
    Window_GetViewsMouse(&x, &y, device);
    return x;
}

int Window_GetViewsMouseY(int device)
{
    int x = 0, y = 0;
    Window_GetViewsMouse(&x, &y, device);
    return y;
}

void GR_RoomToScreen(int view, float x, float y, int* outX, int* outY)
{
    *outX = Rint(x);
    *outY = Rint(y);
    if (view < 0 || view >= VIEW_MOUSE_RECORDS) return;
    const ViewMouseRecord& r = g_ViewMouse[view];
    if (!r.active || r.viewWidth == 0 || r.viewHeight == 0) return;
    if (g_Core.game.frameClockOn) {
        CCamera* camera = g_CameraManager.GetCamera(r.cameraId);
        if (!camera) return;
        float m[16];
        camera->GetViewProjMat(m);
        double cx = x * m[0] + y * m[4] + m[12], cy = x * m[1] + y * m[5] + m[13], cw = x * m[3] + y * m[7] + m[15];
        if (cw == 0) return;
        *outX = int((cx / cw * 0.5 + 0.5) * r.portWidth + r.portX);
        *outY = int((cy / cw * 0.5 + 0.5) * r.portHeight + r.portY);
        return;
    }
    double c = (x - r.viewX) * r.portWidth / r.viewWidth, v = (y - r.viewY) * r.portHeight / r.viewHeight;
    if (std::fabs(r.angle) < 0.01) {
        *outX = Rint(r.portX + c);
        *outY = Rint(r.portY + v);
        return;
    }
    double t = r.angle * kPi / 180.0;
    double hw = r.portWidth / 2, hh = r.portHeight / 2;
    *outX = Rint(r.portX + hw + std::cos(t) * (c - hw) + std::sin(t) * (v - hh));
    *outY = Rint(r.portY + hh - std::sin(t) * (c - hw) + std::cos(t) * (v - hh));
}
