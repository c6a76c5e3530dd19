// Window back-ends over the offscreen window: size requests and the reset countdown, full screen, the
// caption, the clear colour, the cursor codes and the displays' visible rectangles.
#include "runner/graphics/display/WindowBackends.h"

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"

#include "tests/graphics/display/DisplayDevice.h"

#include <gtest/gtest.h>

namespace {

// The tests work on the global device, window and back-end state, so both ends of the fixture
// clear the reset countdown and the requested size; a leftover from one test would change what the
// next one sees.
class WindowBackends : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no test runs without a device.
        ASSERT_TRUE(EnsureDisplayDevice());
        Window_ResetState();
        g_GraphicsDevice.resetCountdown = 0;
        g_GraphicsDevice.requestedWidth = g_GraphicsDevice.requestedHeight = -1;
    }
    void TearDown() override
    {
        // The full-screen test ends with this flag set, and while it is set a size request
        // schedules no reset.
        g_GraphicsDevice.fullscreen = false;
        g_GraphicsDevice.resetCountdown = 0;
        g_GraphicsDevice.requestedWidth = g_GraphicsDevice.requestedHeight = -1;
    }
};

TEST_F(WindowBackends, SizeRequestsScheduleOneResetTenFramesOn)
{
    // One zero side refuses the whole request: the width stays at -1 although the height of 100 is
    // usable.
    Window_SetSize(0, 100);
    EXPECT_EQ(g_GraphicsDevice.requestedWidth, -1);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 0);

    int w = 0, h = 0;
    Window_GetClientSize(&w, &h);
    Window_SetSize(w, h);  // the current size: recorded, no reset
    EXPECT_EQ(g_GraphicsDevice.requestedWidth, w);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 0);

    Window_SetSize(w + 10, h + 10);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 10);
    g_GraphicsDevice.resetCountdown = 1;  // due at the next frame: stays due
    // The countdown stays at 1 instead of starting again at 10, so repeated requests cannot keep
    // putting the reset off, yet the newest size is the one recorded.
    Window_SetSize(w + 20, h + 20);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 1);
    EXPECT_EQ(g_GraphicsDevice.requestedWidth, w + 20);
}

TEST_F(WindowBackends, FullScreenTwiceSchedulesOneReset)
{
    int backW = g_GraphicsDevice.backWidth;
    g_GraphicsDevice.lastWindowedWidth = 0;
    Window_SetFullscreen(true);
    EXPECT_TRUE(Window_GetFullscreen());
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 1);
    EXPECT_EQ(g_GraphicsDevice.lastWindowedWidth, backW);
    // Zeroed by hand, so that a second reset scheduled by the repeated call would show.
    g_GraphicsDevice.resetCountdown = 0;
    Window_SetFullscreen(true);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 0);
    // In full screen a size request is kept but schedules nothing.
    Window_SetSize(300, 200);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 0);
}

TEST_F(WindowBackends, CaptionAndColourAreKept)
{
    Window_SetCaptionText("Vexa \xC3\xA9");
    EXPECT_STREQ(Window_GetCaption(), "Vexa \xC3\xA9");
    // A null caption is kept as an empty string, so the getter still returns a readable pointer.
    Window_SetCaptionText(nullptr);
    EXPECT_STREQ(Window_GetCaption(), "");
    Window_SetColour(0x123456);
    EXPECT_EQ(Window_GetColour(), 0x123456u);
    // The back-end's copy has the alpha byte filled in: 0x123456 becomes 0xFF123456, while the
    // getter gives the colour without it.
    EXPECT_EQ(g_WindowBackend.colour, 0xFF123456u);
}

TEST_F(WindowBackends, CursorCodesPickTheirSlotsAndOthersAreOnlyStored)
{
    // Several codes share a slot, such as -12 and -21 on 10; a code without one, such as 5 or -23,
    // gives -1.
    struct Case {
        int code, slot;
    } cases[] = {{0, 0}, {-2, 0}, {-1, 1}, {-5, 1}, {-3, 2}, {-4, 3}, {-6, 4}, {-9, 7}, {-11, 9}, {-12, 10},
                 {-21, 10}, {-13, 11}, {-18, 11}, {-19, 12}, {-20, 13}, {-22, 14}, {5, -1}, {-23, -1}};
    for (const Case& c : cases) EXPECT_EQ(Window_CursorSlot(c.code), c.slot) << c.code;

    Window_SetCursor(-1);  // cr_none hides the cursor
    EXPECT_EQ(g_Window.cursorKind, -1);
    EXPECT_EQ(g_WindowBackend.cursorSlot, 1);
    // Code 5 has no slot: the getter returns it, but the slot chosen by the earlier -1 stays.
    Window_SetCursor(5);
    EXPECT_EQ(Window_GetCursor(), 5);
    EXPECT_EQ(g_WindowBackend.cursorSlot, 1);  // unchanged
    Window_SetCursor(-3);
    EXPECT_EQ(g_Window.cursorKind, 0);
    EXPECT_EQ(g_WindowBackend.cursorSlot, 2);
}

TEST_F(WindowBackends, VisibleRectsGiveEightValuesPerDisplay)
{
    std::vector<double> values;
    // A one-unit square far from the displays, so the first four values of each group, the
    // overlap, are zeros; the last four are the display's own rectangle.
    int count = Window_GetVisibleRects(-1e6, -1e6, -1e6 + 1, -1e6 + 1, &values);
    ASSERT_EQ(values.size(), size_t(count) * 8);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(values[i * 8 + k], 0.0);  // no overlap
    if (count > 0) {
        double l = values[4], t = values[5], r = values[6], b = values[7];
        // The square reaches 5 units into the first display's top-left corner; std::min covers a
        // display smaller than that.
        Window_GetVisibleRects(l - 10, t - 10, l + 5, t + 5, &values);
        EXPECT_EQ(values[0], l);
        EXPECT_EQ(values[1], t);
        EXPECT_EQ(values[2], std::min(l + 5, r));
        EXPECT_EQ(values[3], std::min(t + 5, b));
    }
}

TEST_F(WindowBackends, MouseComesFromTheInputState)
{
    EXPECT_EQ(Window_GetMouseX(), 0); // no input state wired
    g_GraphicsHooks.frameMouse = [](int device, int* x, int* y, bool*) {
        if (device < 0 || device > 9) return false;
        *x = 10 + device, *y = 20 + device;
        return true;
    };
    int x = 0, y = 0;
    Window_GetDeviceMouse(3, &x, &y);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(Window_GetMouseY(), 20);
    // The hook refuses device 10 without writing, so the 0 replacing the earlier 13 comes from
    // Window_GetDeviceMouse.
    Window_GetDeviceMouse(10, &x, &y);
    EXPECT_EQ(x, 0);
    // TearDown leaves the hooks alone, so the test unhooks its own.
    g_GraphicsHooks.frameMouse = nullptr;
}

} // namespace
