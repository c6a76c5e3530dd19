// The debug overlay on a 1024 x 64 offscreen device: the frame-rate statistics, the timing bars and their
// ticks read back as pixels, the section limit, text with tabs in the debug font, and the panel's taps.
#include "runner/graphics/overlay/DebugOverlay.h"

#include "platform/device/Device.h"
#include "runner/core/Console.h"
#include "runner/core/CoreState.h"
#include "runner/core/Timing.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/ViewMouse.h"
#include "tests/graphics/DeviceAtExit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kScreenW = 1024, kScreenH = 64;

int64_t g_now = 0;
int64_t FakeClock() { return g_now; }

bool EnsureDevice()
{
    static bool ok = [] {
        BuiltinImages_Install();  // the debug font is made with the device
        return InitDeviceClosedAtExit(kScreenW, kScreenH);
    }();
    return ok;
}

struct ConsoleCapture {
    std::string text;
    ConsoleCapture()
    {
        Console_SetListenerTestSeam([](const char* line, void* user) { static_cast<ConsoleCapture*>(user)->text += line; }, this);
    }
    ~ConsoleCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
};

class DebugOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureDevice());
        int32_t font = g_DebugOverlay.fontTexture;
        float lineHeight = g_DebugOverlay.lineHeight;
        g_DebugOverlay = DebugOverlayState{};
        g_DebugOverlay.fontTexture = font;
        g_DebugOverlay.lineHeight = lineHeight;
        g_DebugOverlayOptions = 0;
        g_GraphicsDevice.lastPresentMicros = 0;
        g_AppView.recordedScreen.width = kScreenW;
        g_AppView.recordedScreen.height = kScreenH;
        g_GraphicsHooks.frameMouse = nullptr;
        g_now = 1000;
        Timing_SetClockTestSeam(FakeClock);
        g_States.Reset();
        GR_RestoreDeviceState();
    }
    void TearDown() override
    {
        Timing_SetClockTestSeam(nullptr);
        g_DebugOverlayOptions = 0;
        g_GraphicsHooks.frameMouse = nullptr;
    }
    // One device frame with the overlay's own frame calls, cleared to black; `draw` runs inside it.
    template <typename F>
    std::vector<uint32_t> Frame(F draw)
    {
        EXPECT_TRUE(Start_Frame());
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        draw();
        GraphicsFlush();
        std::vector<uint32_t> pixels(size_t(kScreenW) * kScreenH);
        EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kScreenW, kScreenH, pixels.data()));
        End_Frame(false);
        return pixels;
    }
    static uint32_t At(const std::vector<uint32_t>& p, int x, int y) { return p[size_t(y) * kScreenW + x] & 0xFFFFFFu; }
};

TEST_F(DebugOverlay, FrameStatisticsWaitForTheFirstHundredFrames)
{
    auto frames = [](int n, int64_t micros) {
        for (int i = 0; i < n; ++i) {
            DebugOverlay_StartFrame();
            g_now += micros;
            DebugOverlay_Frame();
        }
    };
    {
        frames(99, 20000);
        ConsoleCapture console;
        DebugOverlay_PrintFPSStats();
        const std::string dashes(63, '-');
        EXPECT_EQ(console.text, dashes + "\nminFPS, maxFPS, avgFPS\n2147483647, -2147483648, 30\n" + dashes + "\n");
    }
    // Frame 100 is still ignored; the next ones (50 and then 25 per second) count, the average halving its way.
    frames(1, 20000);
    frames(1, 20000);
    frames(1, 40000);
    ConsoleCapture console;
    DebugOverlay_PrintFPSStats();
    EXPECT_NE(console.text.find("\n25, 50, 32\n"), std::string::npos) << console.text;  // (50+30)/2=40, (25+40)/2=32
    EXPECT_EQ(g_DebugOverlay.frameCounter, 102);
}

TEST_F(DebugOverlay, AFrameSectionBecomesABarWithQuarterFrameTicks)
{
    std::vector<uint32_t> p = Frame([] {
        // The frame starts at 1000 us; "Total" and a green section both last 16,667 us.
        DebugOverlay_BeginSection(0xFF00FF00u, "Work");
        g_now += 16667;
        DebugOverlay_EndSection();
        DebugOverlay_EndSection();
        DebugOverlay_SetupState();
        DebugOverlay_DrawBars();
        DebugOverlay_RestoreState();
    });
    // Row 15 crosses the bar: green from 0 to about 256 (16,667 / 66,666.664 of 1024).
    int green = 0, firstGreen = -1;
    for (int x = 0; x < kScreenW; ++x)
        if (At(p, x, 15) == 0x00FF00u) {
            ++green;
            if (firstGreen < 0) firstGreen = x;
        }
    EXPECT_LE(firstGreen, 1);
    EXPECT_NEAR(green, 256, 2);
    // From y 10 to 20: ten rows (the device samples pixel centres on whole coordinates, so the rows are
    // 11..20).
    int rows = 0, firstRow = -1;
    for (int y = 0; y < kScreenH; ++y)
        if (At(p, 100, y) == 0x00FF00u) {
            ++rows;
            if (firstRow < 0) firstRow = y;
        }
    EXPECT_EQ(rows, 10);
    EXPECT_NEAR(firstRow, 10, 1);
    // Five white ticks, 256 px apart, from y 8: look along row 9, above the bar.
    std::vector<int> ticks;
    for (int x = 0; x < kScreenW; ++x)
        if (At(p, x, 9) == 0xFFFFFFu && (ticks.empty() || x > ticks.back() + 1)) ticks.push_back(x);
    ASSERT_EQ(ticks.size(), 4u);  // the fifth, at 1024, lies just past the screen's edge
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], int(i) * 256, 1) << i;
    EXPECT_EQ(At(p, 512, 7), 0u);
}

TEST_F(DebugOverlay, TheSectionPastTheLimitIsIgnoredAndItsEndClosesTheOneBefore)
{
    DebugOverlay_StartFrame();                   // "Total" is section 0
    DebugOverlay_BeginSection(0xFF0000FFu, "Outer"); // section 1
    for (int i = 2; i < DebugOverlay_MaxSections; ++i) {
        DebugOverlay_BeginSection(0xFF00FF00u, "Inner");
        DebugOverlay_EndSection();
    }
    ASSERT_EQ(g_DebugOverlay.sectionCount, DebugOverlay_MaxSections);
    g_now = 5000;
    DebugOverlay_BeginSection(0xFFFFFFFFu, "The 1025th");
    EXPECT_EQ(g_DebugOverlay.sectionCount, DebugOverlay_MaxSections);
    EXPECT_EQ(g_DebugOverlay.sections[1].end, 0);
    DebugOverlay_EndSection();
    EXPECT_EQ(g_DebugOverlay.sections[1].end, 5000);
    EXPECT_EQ(g_DebugOverlay.depth, 1);  // "Total" still open
    DebugOverlay_EndSection();
    DebugOverlay_EndSection();           // nothing open: nothing happens
    EXPECT_EQ(g_DebugOverlay.depth, 0);
    EXPECT_EQ(g_DebugOverlay.sections[0].end, 5000);
    DebugOverlay_Frame();
    EXPECT_FALSE(g_DebugOverlay.started);
}

TEST_F(DebugOverlay, ATabMovesTextToTheNextMultipleOf64)
{
    // Every glyph of the debug font is 7 px wide.
    struct Case {
        float x;
        const char* text;
        float advance;
    };
    const Case cases[] = {
        {0, "A\tB", 64 + 7}, {10, "\tB", 64 + 7 - 10}, {57, "A\tB", 7 + 7},
        {0, "AB\t\tC", 64 + 7},  // a tab on a multiple of 64 stays there
        {0, "\tC", 7}, {0, " \x01""A", 14},
    };
    Frame([&] {
        DebugOverlay_SetupState();
        for (const Case& c : cases) EXPECT_FLOAT_EQ(DebugOverlay_DrawText(c.x, 30, 1, 1, 0xFFFFFFFFu, c.text, 100), c.advance) << c.text;
        DebugOverlay_RestoreState();
    });
    EXPECT_FLOAT_EQ(DebugOverlay_TextWidth("A\tB", 100), 14);
    // Drawn from x 10: the glyph after the tab lies in 64..71, nothing before it.
    std::vector<uint32_t> p = Frame([] {
        DebugOverlay_SetupState();
        DebugOverlay_DrawText(10, 30, 1, 1, 0xFFFFFFFFu, "\tW", 10);
        DebugOverlay_RestoreState();
    });
    int lit = 0, outside = 0;
    for (int y = 28; y < 48; ++y)
        for (int x = 0; x < 100; ++x) {
            if (At(p, x, y) == 0) continue;
            (x >= 64 && x < 71 ? lit : outside)++;
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(DebugOverlay, ReleasesOnThePanelSwitchItsBits)
{
    // The frame's mouse as the input state gives it: device 0 released its left button there.
    static int atX = 0, atY = 0;
    static bool releasing = false;
    g_GraphicsHooks.frameMouse = [](int device, int* x, int* y, bool* leftReleased) {
        *x = atX, *y = atY, *leftReleased = releasing;
        return device == 0;
    };
    auto release = [](int x, int y) {
        atX = x, atY = y;
        releasing = true;
        DebugOverlay_HandleMouse();
        releasing = false;
    };
    struct Case {
        uint32_t before;
        int x, y;
        uint32_t after;
    };
    const uint32_t shown = DebugOverlay_Panel | DebugOverlay_Toggles;
    const Case cases[] = {
        {shown | DebugOverlay_Timing, kScreenW - 50, 88, DebugOverlay_Timing},  // "CLOSE"
        {DebugOverlay_Panel, kScreenW - 50, 88, 0},
        {shown, 40, 18, shown | DebugOverlay_Timing},                           // "FPS : ..."
        {shown | DebugOverlay_Timing, 40, 18, shown},
        {shown, 40, 38, shown | DebugOverlay_Audio},                            // "AUDIO : ..."
        {shown, 200, 38, shown},
    };
    for (const Case& c : cases) {
        g_DebugOverlayOptions = c.before;
        release(c.x, c.y);
        EXPECT_EQ(g_DebugOverlayOptions, c.after) << c.x << "," << c.y;
    }
    // The mouse is scaled from the back buffer to the room's size, here the back buffer's own (no room).
    g_DebugOverlayOptions = 0;
    g_DebugOverlay.gestureStep = 0;
    const int corner[4][2] = {{5, 3}, {kScreenW - 5, 3}, {kScreenW - 5, kScreenH - 3}, {5, kScreenH - 3}};
    for (const auto& c : corner) release(c[0], c[1]);
    release(5, 3);
    release(kScreenW / 2, kScreenH / 2);
    EXPECT_EQ(g_DebugOverlayOptions, 0u);
    release(5, 3);  // the seventh tap shows the panel
    EXPECT_EQ(g_DebugOverlayOptions, uint32_t(DebugOverlay_Panel));
    // A miss starts the sequence again.
    g_DebugOverlayOptions = 0;
    release(5, 3);
    release(kScreenW / 2, 3);
    EXPECT_EQ(g_DebugOverlay.gestureStep, 0);
}

TEST_F(DebugOverlay, TheTimingBitDrawsTheBarsAndTheRateLine)
{
    g_DebugOverlayOptions = DebugOverlay_Timing;
    EXPECT_TRUE(Start_Frame());
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    g_now += 16667;
    g_GraphicsDevice.lastPresentMicros = 0;
    ASSERT_TRUE(End_Frame(false));
    // The frame's "Total" bar in dark red (0xFF000080 as 0xAABBGGRR), read after the frame from the back
    // buffer, and the rate line's white text at the top left.
    std::vector<uint32_t> p(size_t(kScreenW) * kScreenH);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, kScreenW, kScreenH, p.data()));
    EXPECT_EQ(At(p, 200, 15), 0x800000u);
    int white = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 40; ++x) white += At(p, x, y) == 0xFFFFFFu;
    EXPECT_GT(white, 0);
    EXPECT_EQ(g_DebugOverlay.fpsNow, 59);  // 1,000,000 / 16,667
}

TEST_F(DebugOverlay, ThePanelDarkensTheTopAndCentresItsLines)
{
    g_DebugOverlayOptions = DebugOverlay_Panel;
    g_Core.game.titled = true;
    g_Core.game.title = "Probe";
    g_Core.game.versionMajor = 2;
    g_Core.game.versionMinor = 5;
    EXPECT_TRUE(Start_Frame());
    GR_D3D_Clear(0xFFFFFFFFu, 1.0f, 0, 7);
    ASSERT_TRUE(End_Frame(false));
    g_Core.game = RunningGame{};
    std::vector<uint32_t> p(size_t(kScreenW) * kScreenH);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, kScreenW, kScreenH, p.data()));
    // White under black at alpha 0xC0 leaves a quarter.
    uint32_t dark = At(p, 20, 5);
    EXPECT_NEAR(int(dark & 0xFF), 0x3F, 2);
    // The runner line at y 40 and the game line at y 54 are white, centred on the screen: lit pixels in both
    // bands, balanced about the middle.
    for (int top : {40, 54}) {
        int left = kScreenW, right = 0;
        for (int y = top; y < std::min(top + 13, kScreenH); ++y)
            for (int x = 0; x < kScreenW; ++x)
                if (At(p, x, y) == 0xFFFFFFu) left = std::min(left, x), right = std::max(right, x);
        ASSERT_LT(left, right) << top;
        EXPECT_NEAR((left + right) / 2, kScreenW / 2, 8) << top;
    }
}

} // namespace
