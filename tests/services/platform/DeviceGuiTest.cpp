// Device positions mapped into GUI coordinates, the GUI size, and game code's virtual keys.
#include "tests/services/platform/PlatformTestSupport.h"

#include <cmath>

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/input/InputState.h"

// Screen writes straight into the global device and surface records, so the fixture keeps copies
// of both and puts them back in TearDown.
class DeviceGuiTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        saved_ = g_GraphicsDevice;
        savedSurface_ = g_AppSurface;
        AppSurface_ResetState();
        Input_Reset();
    }
    void TearDown() override
    {
        g_GraphicsDevice = saved_;
        g_AppSurface = savedSurface_;
        AppSurface_ResetState();
        Input_Reset();
        VirtualButtons_Free();
        PlatformTest::TearDown();
    }
    // A back buffer of width x height; with a surface size the picture is letterboxed into it.
    static void Screen(int width, int height, int surfaceWidth = 0, int surfaceHeight = 0)
    {
        g_GraphicsDevice.backWidth = width;
        g_GraphicsDevice.backHeight = height;
        // Aspect keeping is on only when a surface width is given; without one the cases below
        // treat the whole back buffer as the picture.
        g_GraphicsDevice.keepAspect = surfaceWidth > 0;
        g_AppSurface.width = surfaceWidth;
        g_AppSurface.height = surfaceHeight;
    }
    GraphicsDevice saved_;
    ApplicationSurface savedSurface_;
};

TEST_F(DeviceGuiTest, RawPositionsMapIntoGuiCoordinates)
{
    struct Case {
        int back, surface; // back-buffer width (height 480), application-surface width (height 480), 0: none
        int gui;           // GUI width, -1 unset
        int raw;
        // Expected x is (raw - left border) * GUI width / picture width. Third case: the border is
        // (1280 - 960) / 2 = 160, so (400 - 160) * 480 / 960 = 120. Second case: 101 * 640 / 1280
        // = 50.5, which comes back as 50.
        double x;
    } cases[] = {
        {1280, 960, -1, 400, 240},  // a 160-pixel letterbox on the left
        {1280, 0, 640, 101, 50},
        {1280, 960, 480, 400, 120}, // the GUI covers the picture between the letterboxes
        {0, 0, 640, 100, 100},      // nothing to divide by: scale 1
        {1280, 0, -1, 333, 333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Screen(c.back, 480, c.surface, c.surface ? 480 : 0);
        // The unset case needs the reset, or the GUI size of the case before would still apply.
        if (c.gui >= 0) Display_SetGUISize(c.gui, 360);
        else AppSurface_ResetState();
        g_Input.io.deviceX[0] = c.raw;
        g_Input.io.deviceY[3] = c.raw;
        EXPECT_EQ(Run("device_mouse_x_to_gui", {Val(0)}).real(), c.x);
        EXPECT_EQ(Run("device_mouse_raw_x", {Val(0)}).real(), c.raw);
        EXPECT_EQ(Run("device_mouse_raw_y", {Val(3)}).real(), c.raw);
    }
    // Devices 10 and -1 are out of range: the raw built-in answers 0, the GUI ones undefined.
    EXPECT_EQ(Run("device_mouse_raw_x", {Val(10)}).real(), 0);
    EXPECT_EQ(Run("device_mouse_x_to_gui", {Val(10)}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Run("device_mouse_y_to_gui", {Val(-1)}).kind(), VALUE_UNDEFINED);
}

TEST_F(DeviceGuiTest, GuiSizeFallsBackToTheBackBuffer)
{
    Screen(1024, 600);
    EXPECT_EQ(Run("display_get_gui_width").real(), 1024);
    EXPECT_EQ(Run("display_set_gui_size", {Val(640), Val(360)}).real(), 0);
    EXPECT_EQ(Run("display_get_gui_width").real(), 640);
    EXPECT_EQ(Run("display_get_gui_height").real(), 360);
    // Maximising replaces the 640 x 360 size: the width is the back buffer's 1024 again, not
    // multiplied by the scale of 2. With one argument the y scale is 1 and the x offset stays
    // unset.
    EXPECT_EQ(Run("display_set_gui_maximise", {Val(2)}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Run("display_get_gui_width").real(), 1024);
    EXPECT_EQ(g_AppView.gui.xScale, 2.0f);
    EXPECT_EQ(g_AppView.gui.yScale, 1.0f);
    EXPECT_EQ(g_AppView.gui.xOffset, kGUIOffsetUnset);
}

TEST_F(DeviceGuiTest, VirtualKeyHandlesAreSlotsPlusOne)
{
    VirtualButtons_Create();
    EXPECT_EQ(Run("virtual_key_add", {Val(10), Val(20), Val(30), Val(40), Val(65)}).real(), 1);
    EXPECT_EQ(Run("virtual_key_add", {Val(0), Val(0), Val(1), Val(1), Val(66)}).real(), 2);
    EXPECT_EQ(Run("Quenzel_AddVirtualKey", {Val(0), Val(0), Val(1), Val(1), Val(67)}).real(), 3);
    // A reference, so the flag checks below see the slot change. The slot stores edges, not sizes:
    // 10 + 30 = 40 and 20 + 40 = 60.
    const VirtualButton& first = g_Input.devices.virtualButtons.slots[0];
    EXPECT_EQ(first.right, 40);
    EXPECT_EQ(first.bottom, 60);
    EXPECT_EQ(first.flags, VIRTUAL_BUTTON_IN_USE);
    Run("virtual_key_show", {Val(1)});
    EXPECT_EQ(first.flags, VIRTUAL_BUTTON_IN_USE | VIRTUAL_BUTTON_VISIBLE);
    Run("virtual_key_hide", {Val(1)});
    EXPECT_EQ(first.flags, VIRTUAL_BUTTON_IN_USE);
    Run("virtual_key_delete", {Val(2)});
    // Deleting handle 2 frees slot 1, and the next add takes that slot again although handle 3 is
    // still in use.
    EXPECT_EQ(Run("virtual_key_add", {Val(0), Val(0), Val(1), Val(1), Val(68)}).real(), 2);
    EXPECT_EQ(Printed(), "");
    // By the slot-plus-one rule 0 would mean slot -1 and 129 slot 128; each must be refused with a
    // message.
    for (double handle : {0.0, -3.0, 129.0}) {
        Run("virtual_key_show", {Val(handle)});
        EXPECT_NE(Printed().find("Illegal virtual key handle"), std::string::npos) << handle;
    }
}
