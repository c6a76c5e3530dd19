// Display and window built-ins through the call gate on the offscreen window: the stored renderer options and
// the reset request, mode requests, the window state they read back and the visible rectangles.
#include "runner/core/BuiltinRegistry.h"
#include "tests/core/CallByName.h"
#include "runner/core/ScriptValue.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/DisplayWindowBuiltins.h"
#include "runner/graphics/display/DisplayModes.h"
#include "runner/graphics/display/WindowBackends.h"

#include "tests/graphics/display/DisplayDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Calls a built-in and hands back its result (the caller frees it).
ScriptValue CallValue(const char* name, std::vector<ScriptValue> args)
{
    // A static local is initialised once, so the first call from whichever test runs first
    // registers the built-ins and later calls skip it.
    static bool registered = [] {
        DisplayWindow_RegisterBuiltins();
        return true;
    }();
    (void)registered;
    return CallBuiltinByName(name, std::move(args));
}

// The real result (NaN for another kind).
double Call(const char* name, std::vector<ScriptValue> args)
{
    return RealResult(CallValue(name, std::move(args)));
}

// The graphics device state is shared by the whole program, so the fixture starts each test with
// no reset pending and afterwards puts back or neutralises the fields the tests change.
class DisplayWindowBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureDisplayDevice());
        Window_ResetState();
        // A full copy, though TearDown takes only the anti-aliasing level and the two sync flags
        // from it; the other fields it touches get fixed values.
        saved_ = g_GraphicsDevice;
        g_GraphicsDevice.resetCountdown = 0;
    }
    void TearDown() override
    {
        g_GraphicsDevice.aaLevel = saved_.aaLevel;
        g_GraphicsDevice.vsyncRequested = saved_.vsyncRequested;
        g_GraphicsDevice.alternateSync = saved_.alternateSync;
        g_GraphicsDevice.fullscreen = false;
        // Drops a reset that a test asked for, so it is not left pending for the next one.
        g_GraphicsDevice.resetCountdown = 0;
        g_GraphicsDevice.requestedWidth = g_GraphicsDevice.requestedHeight = -1;
        GR_SetVertexBufferMethod(0);
    }
    GraphicsDevice saved_;
};

TEST_F(DisplayWindowBuiltins, ResetKeepsOnlyTheKnownAntiAliasingLevelsAndAsksForAReset)
{
    struct Case {
        double level;
        int want;
    };
    // 258 is 0x102 and comes out as 2, the value of its low byte. 3 and -1 match no level and give
    // 0.
    const Case cases[] = {{3, 0}, {258, 2}, {4, 4}, {16, 16}, {-1, 0}, {0, 0}};
    for (const Case& c : cases) {
        // Cleared in each pass, so the 1 read below was set by this call and not by the one
        // before.
        g_GraphicsDevice.resetCountdown = 0;
        Call("display_reset", {N(c.level), N(1)});
        EXPECT_EQ(g_GraphicsDevice.aaLevel, c.want) << c.level;
        EXPECT_TRUE(g_GraphicsDevice.vsyncRequested);
        EXPECT_EQ(g_GraphicsDevice.resetCountdown, 1);
    }
    // Called with the one registered argument it keeps the vertical-sync flag as it was.
    Call("display_reset", {N(8)});
    EXPECT_EQ(g_GraphicsDevice.aaLevel, 8);
    // Still true from the calls in the loop, which passed 1 as the second argument.
    EXPECT_TRUE(g_GraphicsDevice.vsyncRequested);
    Call("display_reset", {N(0), N(0)});
    EXPECT_FALSE(g_GraphicsDevice.vsyncRequested);
}

TEST_F(DisplayWindowBuiltins, RendererOptions)
{
    EXPECT_EQ(Call("display_set_windows_vertex_buffer_method", {N(1)}), 0);
    EXPECT_EQ(Call("display_get_windows_vertex_buffer_method", {}), 1);
    Call("display_set_windows_vertex_buffer_method", {N(5)});  // not a method: the old one stays
    EXPECT_EQ(Call("display_get_windows_vertex_buffer_method", {}), 1);
    Call("display_set_windows_vertex_buffer_method", {N(-1)});
    EXPECT_EQ(Call("display_get_windows_vertex_buffer_method", {}), 1);

    EXPECT_EQ(Call("display_set_windows_alternate_sync", {N(1)}), 0);
    EXPECT_EQ(Call("display_get_windows_alternate_sync", {}), 1);
    // SetUp left the countdown at 0, so the 1 shows that changing the sync option also asks for a
    // reset.
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 1);
    Call("display_set_windows_alternate_sync", {N(0.4)});  // 0.4 is not above 0.5
    EXPECT_EQ(Call("display_get_windows_alternate_sync", {}), 0);
}

TEST_F(DisplayWindowBuiltins, ModeQueriesAndRequests)
{
    // The size comes from the display itself, so the checks do not depend on the machine's
    // resolution.
    int w = Display_GetWidth(), h = Display_GetHeight();
    ASSERT_GT(w, 0);
    EXPECT_EQ(Call("display_get_width", {}), w);
    EXPECT_EQ(Call("display_get_height", {}), h);
    EXPECT_EQ(Call("display_get_orientation", {}), 0);
    double bits = Call("display_get_colordepth", {});
    // The depth depends on the machine: -1 or a positive number is accepted, 0 is not.
    EXPECT_TRUE(bits == -1 || bits > 0);
    // No field asked for: the request names the current mode and is accepted.
    EXPECT_EQ(Call("display_test_all", {N(0), N(0), N(0), N(0)}), 1);
    EXPECT_EQ(Call("display_set_size", {N(0), N(0)}), 1);
    EXPECT_EQ(Call("display_set_size", {N(w), N(h)}), 1);
    // A mode the display does not have is refused, for the test and for the change.
    EXPECT_EQ(Call("display_test_all", {N(12345), N(7), N(0), N(0)}), 0);
    EXPECT_EQ(Call("display_set_all", {N(12345), N(7), N(0), N(0)}), 0);
    // The refused change must leave the current mode alone.
    EXPECT_EQ(Display_GetWidth(), w);
    EXPECT_EQ(Call("display_set_ui_visibility", {N(1)}), 0);
}

TEST_F(DisplayWindowBuiltins, WindowStateReadsBack)
{
    Call("window_set_cursor", {N(5)});  // outside the cursor codes: stored only
    EXPECT_EQ(Call("window_get_cursor", {}), 5);
    Call("window_set_cursor", {N(-3)});
    EXPECT_EQ(Call("window_get_cursor", {}), -3);

    Call("window_set_colour", {N(0x123456)});
    // Set under one spelling and read under the other, which shows that both names reach the same
    // stored colour.
    EXPECT_EQ(Call("window_get_color", {}), 0x123456);
    // The backend's copy carries a full alpha byte, while the getter above returns the colour
    // without it.
    EXPECT_EQ(g_WindowBackend.colour, 0xFF123456u);

    ScriptValue caption = Value_MakeUndefined();
    // The last two bytes are one accented letter in UTF-8; the caption must come back byte for
    // byte.
    Value_InitString(&caption, "Caption \xC3\xA9");
    CallValue("window_set_caption", {caption});
    ScriptValue got = CallValue("window_get_caption", {});
    ASSERT_EQ(got.Kind(), VALUE_STRING);
    EXPECT_STREQ(Value_GetStringText(&got), "Caption \xC3\xA9");
    // Freed only after the comparison, which reads the text through a pointer obtained from this
    // value.
    Value_Free(&got);

    Call("window_set_fullscreen", {N(1)});
    EXPECT_EQ(Call("window_get_fullscreen", {}), 1);
    // The reset is still pending here, so the getter above has answered with the requested state.
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 1);

    EXPECT_EQ(Call("window_get_visible", {}), 1);
    EXPECT_EQ(Call("window_get_stayontop", {}), 0);
}

TEST_F(DisplayWindowBuiltins, SizeRequestWithAZeroWidthChangesNothing)
{
    // -1 in both fields stands for no size requested, which is what the refused call must leave
    // behind.
    g_GraphicsDevice.requestedWidth = g_GraphicsDevice.requestedHeight = -1;
    // The height alone would be usable, but a width of 0 drops the whole request: neither a size
    // nor a reset is recorded.
    Call("window_set_size", {N(0), N(100)});
    EXPECT_EQ(g_GraphicsDevice.requestedWidth, -1);
    EXPECT_EQ(g_GraphicsDevice.resetCountdown, 0);
    Call("window_set_size", {N(100), N(80)});
    EXPECT_EQ(g_GraphicsDevice.requestedWidth, 100);
    EXPECT_EQ(g_GraphicsDevice.requestedHeight, 80);
}

TEST_F(DisplayWindowBuiltins, VisibleRectsOfARectangleOffEveryDisplay)
{
    // A 10 by 10 rectangle so far up and left that no display reaches it.
    ScriptValue r = CallValue("window_get_visible_rects", {N(-100000), N(-100000), N(-99990), N(-99990)});
    ASSERT_EQ(r.Kind(), VALUE_ARRAY);
    ASSERT_NE(r.arr, nullptr);
    ASSERT_GE(r.arr->rowCount, 1);
    const RefArrayRow& row = r.arr->rows[0];
    // Guards the reads of items below, which would run past an empty row.
    ASSERT_GT(row.length, 0);
    // The row comes in groups of eight numbers: four for the overlap, then four for the work area.
    EXPECT_EQ(row.length % 8, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(row.items[i].real, 0) << i;  // no overlap
    // Within the first group, item 4 is the left edge of the work area and item 6 the right, so
    // the area has a positive width even without an overlap.
    EXPECT_GT(row.items[6].real, row.items[4].real);                  // the work area itself
    Value_Free(&r);
}

} // namespace
