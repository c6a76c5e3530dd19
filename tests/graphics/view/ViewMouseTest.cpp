// Mouse mapping through the views and back: side-by-side ports, rotated views, the fall-back to the room.
#include "platform/window/Window.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/ViewMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ViewMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewMouse_ClearAll();
        AppSurface_ResetState();
        GR_ResetViewState();
        g_Window.clientWidth = 640;
        g_Window.clientHeight = 240;
        g_GraphicsDevice.backWidth = 640;
        g_GraphicsDevice.backHeight = 240;
        g_AppSurface.width = 640;
        g_AppSurface.height = 240;
        room_.width = 2000;
        room_.height = 1000;
        g_Instance.builtins.room = &room_;
    }
    void TearDown() override
    {
        ViewMouse_ClearAll();
        g_Instance.builtins.room = nullptr;
        g_GraphicsHooks.frameMouse = nullptr;
        g_AppSurface = ApplicationSurface{};
    }
    RoomVariableFields room_; // the running room's header: its size
    static void SetView(int i, float vx, float vy, float vw, float vh, float px, float py, float pw, float ph,
                        float angle = 0)
    {
        ViewMouseRecord& r = g_ViewMouse[i];
        r.active = true;
        r.viewX = vx, r.viewY = vy, r.viewWidth = vw, r.viewHeight = vh;
        r.portX = px, r.portY = py, r.portWidth = pw, r.portHeight = ph;
        r.angle = angle;
    }
};

TEST_F(ViewMouse, SideBySideViewsMapThroughThePortUnderTheMouse)
{
    SetView(0, 0, 0, 320, 240, 0, 0, 320, 240);
    SetView(1, 1000, 500, 160, 120, 320, 0, 320, 240);  // the right half, at half scale
    int x = 0, y = 0;
    Window_MouseToViews(400, 100, &x, &y);
    EXPECT_EQ(x, 1040);
    EXPECT_EQ(y, 550);
    Window_MouseToViews(100, 50, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // Outside every port: the lowest-index view's mapping stands.
    Window_MouseToViews(100, 300, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 300);
    // A view drawing to its own surface is no candidate.
    g_ViewMouse[1].surfaceId = 4;
    Window_MouseToViews(400, 100, &x, &y);
    EXPECT_EQ(x, 400);
}

TEST_F(ViewMouse, AnglesBelowAHundredthDoNotRotateAndHalfATurnFlips)
{
    SetView(0, 0, 0, 100, 100, 0, 0, 100, 100, 0.005f);
    int x = -1, y = -1;
    ASSERT_TRUE(Window_MouseToView(0, 10, 20, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    g_ViewMouse[0].angle = 180;
    ASSERT_TRUE(Window_MouseToView(0, 0, 0, &x, &y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    // Room to screen goes the other way round.
    int sx = 0, sy = 0;
    GR_RoomToScreen(0, 100, 100, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
    g_ViewMouse[0].angle = 0;
    g_ViewMouse[0].viewX = 50;
    GR_RoomToScreen(0, 60.5f, 10, &sx, &sy);
    EXPECT_EQ(sx, 10);  // 10.5 to the even 10
    EXPECT_FALSE(Window_MouseToView(1, 0, 0, &x, &y));
    EXPECT_FALSE(Window_MouseToView(40, 0, 0, &x, &y));
}

TEST_F(ViewMouse, WithoutViewsTheWindowScalesToTheRoom)
{
    int x = 0, y = 0;
    Window_MouseToViews(320, 120, &x, &y);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 500);
    g_Instance.builtins.room = nullptr;  // no room: the window position as it is
    g_GraphicsHooks.frameMouse = [](int device, int* x, int* y, bool*) {
        *x = 7, *y = 9;
        return device == 0;
    };
    EXPECT_EQ(Window_GetViewsMouseX(0), 7);
    EXPECT_EQ(Window_GetViewsMouseY(0), 9);
    EXPECT_EQ(Window_GetViewsMouseX(10), 0);
    g_GraphicsHooks.frameMouse = nullptr;
}

TEST_F(ViewMouse, KeptAspectLetterboxesThePicture)
{
    g_GraphicsDevice.keepAspect = true;
    g_AppSurface.width = 320;
    g_AppSurface.height = 240;  // 4:3 in a 640 x 240 window: 320 wide, centred
    int l = 0, t = 0, r = 0, b = 0;
    GR_GetAppSurfaceRect(&l, &t, &r, &b);
    EXPECT_EQ(l, 160);
    EXPECT_EQ(r, 480);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 240);
    g_AppView.switches.enabledThisFrame = false;
    GR_GetAppSurfaceRect(&l, &t, &r, &b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 640);
    g_GraphicsDevice.keepAspect = false;
}

// A window of another size than the view's picture: the picture fitted into it with its aspect kept (side
// bands, bands above and below, or scaled whole), and the pointer over the window pixel where a room point is
// drawn maps back to that point.
TEST_F(ViewMouse, ThePointerOverAScaledOrLetterboxedPictureMapsToThePointDrawnUnderIt)
{
    struct Case {
        int windowW, windowH;
        const char* what;
    };
    const Case cases[] = {{1280, 682, "a window too low: bands at the sides"},
                          {1280, 800, "a window too tall: bands above and below"},
                          {1920, 1080, "a larger window of the same shape"},
                          {1000, 700, "a smaller window of another shape"}};
    g_GraphicsDevice.keepAspect = true;
    g_AppSurface.width = 1280;
    g_AppSurface.height = 720;
    SetView(0, 1000, 500, 1280, 720, 0, 0, 1280, 720);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Window.clientWidth = g_GraphicsDevice.backWidth = c.windowW;
        g_Window.clientHeight = g_GraphicsDevice.backHeight = c.windowH;
        // Where the surface is drawn: as wide as the window or as high, whichever fits, and centred.
        double fit = std::min(c.windowW / 1280.0, c.windowH / 720.0);
        double left = (c.windowW - 1280 * fit) / 2, top = (c.windowH - 720 * fit) / 2;
        for (int rx = 1000; rx < 2280; rx += 160)
            for (int ry = 500; ry < 1220; ry += 90) {
                int wx = int(std::lround(left + (rx - 1000) * fit)), wy = int(std::lround(top + (ry - 500) * fit));
                int x = 0, y = 0;
                Window_MouseToViews(wx, wy, &x, &y);
                EXPECT_NEAR(x, rx, 2) << "drawn at " << wx << "," << wy;
                EXPECT_NEAR(y, ry, 2) << "drawn at " << wx << "," << wy;
            }
    }
    g_GraphicsDevice.keepAspect = false;
}

TEST_F(ViewMouse, GuiSizeScalesThePictureAndItsInverseMapsTheWindowBack)
{
    float view[16], inverse[16], xs = 0, ys = 0, xo = 0, yo = 0;
    GR_GetGUIMatrices(view, inverse, &xs, &ys, &xo, &yo);  // unset: window pixels
    EXPECT_EQ(xs, 1.0f);
    EXPECT_EQ(xo, -320.0f);
    Display_SetGUISize(320, 120);
    GR_GetGUIMatrices(view, inverse, &xs, &ys, &xo, &yo);
    EXPECT_EQ(xs, 2.0f);
    EXPECT_EQ(ys, 2.0f);
    EXPECT_EQ(view[0], 2.0f);
    EXPECT_EQ(view[12], -320.0f);
    EXPECT_EQ(view[14], 1.0f);
    // The window's bottom-right corner is the GUI's.
    EXPECT_FLOAT_EQ(640 * inverse[0] + inverse[12], 320.0f);
    EXPECT_FLOAT_EQ(240 * inverse[5] + inverse[13], 120.0f);
    Display_SetGUIMaximise(true, 1.5f, 0.5f, true, 10, 20);
    GR_GetGUIMatrices(view, inverse, &xs, &ys, &xo, &yo);
    EXPECT_EQ(g_AppView.gui.width, -1);
    EXPECT_EQ(xs, 1.5f);
    EXPECT_EQ(ys, 0.5f);
    EXPECT_EQ(xo, -310.0f);
    EXPECT_EQ(yo, -100.0f);
}

} // namespace
