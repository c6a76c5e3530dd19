// The bundled sample game's first room, run in a window on the offscreen driver and read back from the
// application surface: its background scrolling, its rocks at rest, its ships falling onto them and
// bouncing back, and the title its bytecode Draw event writes.
#include <gtest/gtest.h>

#include "runner/core/Console.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/Timing.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"
#include "tools/sample/SampleGame.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct Shot {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x] | 0xFF000000u; }
};

struct SampleProcessEnded {
    int code;
};

struct SampleRun {
    static inline int64_t now = 0;
    static inline int frames = 0;
    static inline std::map<int, Shot> shots; // by frame number, filled for the frames asked for
    static int64_t Clock() { return now += 50; }
    static void Block(int64_t millis) { now += millis * 1000; }
    static void FrameEnd()
    {
        ++frames;
        auto shot = shots.find(frames);
        if (shot != shots.end()) {
            shot->second.width = g_AppSurface.width;
            shot->second.height = g_AppSurface.height;
            Surface_ReadPixels(g_AppSurface.id, 0, 0, g_AppSurface.width, g_AppSurface.height, &shot->second.pixels);
        }
        if (frames >= shots.rbegin()->first) g_Process.run.run = false;
    }
};

class SampleRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SampleRun::now = 1000000;
        SampleRun::frames = 0;
        Timing_SetClockTestSeam(SampleRun::Clock);
        Timing_SetBlockTestSeam(SampleRun::Block);
        Process_SetExitTestSeam([](int code) { throw SampleProcessEnded{code}; });
        Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_MainLoopTestSeam.frameEnd = SampleRun::FrameEnd;
    }
    void TearDown() override
    {
        Runner_ResetPassTables();
        Timing_SetClockTestSeam(nullptr);
        Timing_SetBlockTestSeam(nullptr);
        Process_SetExitTestSeam(nullptr);
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_MainLoopTestSeam = MainLoopTestSeam{};
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        SampleRun::shots.clear();
    }
};

// Pixels of the title's colour in rows [top, bottom), and the columns they span.
struct Ink {
    int count = 0, left = 1 << 30, right = -1;
};
Ink InkIn(const Shot& shot, int top, int bottom)
{
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (shot.At(x, y) != sample::kTitleColour) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

TEST_F(SampleRoomTest, FirstRoomShowsItsBackgroundRocksFallingShipsAndTitle)
{
    SampleRun::shots = {{3, {}}, {40, {}}, {200, {}}};
    g_Process.run.arguments = {"vexa", "-game", VEXA_BINARY_DIR "/sample/data.win"};
    int code = -1;
    try {
        code = Runner_RunPasses(nullptr);
    } catch (const SampleProcessEnded& ended) {
        code = ended.code;
    }
    ASSERT_EQ(code, 0);
    const Shot& early = SampleRun::shots[3];
    const Shot& later = SampleRun::shots[40];
    const Shot& last = SampleRun::shots[200];
    ASSERT_EQ(early.width, 640);
    ASSERT_EQ(early.pixels.size(), size_t(640 * 480));
    ASSERT_EQ(later.pixels.size(), early.pixels.size());
    ASSERT_EQ(last.pixels.size(), early.pixels.size());

    // The title's two lines, in its colour, from its left edge: the caption is longer than the title. No
    // other pixel has that colour.
    for (const Shot* shot : {&early, &last}) {
        const Ink title = InkIn(*shot, sample::kTitleY, sample::kCaptionY);
        const Ink caption = InkIn(*shot, sample::kCaptionY, sample::kCaptionY + 24);
        EXPECT_GT(title.count, 200);
        EXPECT_GT(caption.count, 100);
        EXPECT_GE(title.left, sample::kTitleX);
        EXPECT_LT(title.left, sample::kTitleX + 8);
        EXPECT_GE(caption.left, sample::kTitleX);
        EXPECT_LT(caption.left, sample::kTitleX + 8);
        EXPECT_GT(title.right, sample::kTitleX + 100);
        EXPECT_GT(caption.right, title.right + 100);
        EXPECT_EQ(InkIn(*shot, 0, sample::kTitleY).count, 0);
        EXPECT_EQ(InkIn(*shot, sample::kCaptionY + 24, 480).count, 0);
    }

    // The tiles cover what no instance does, in both shades.
    for (const Shot* shot : {&early, &later}) {
        const uint32_t corner = shot->At(4, 4), beside = shot->At(20, 4);
        EXPECT_TRUE(corner == sample::kBackgroundLight || corner == sample::kBackgroundDark) << std::hex << corner;
        EXPECT_TRUE(beside == sample::kBackgroundLight || beside == sample::kBackgroundDark) << std::hex << beside;
        EXPECT_NE(corner, beside);
    }
    // ... and scroll a pixel a frame to the right.
    bool changed = false;
    for (int x = 2; x < 40; x += 3) {
        EXPECT_EQ(later.At(x + 37, 4), early.At(x, 4)) << x;
        changed = changed || later.At(x, 4) != early.At(x, 4);
    }
    EXPECT_TRUE(changed);
    const int half = sample::kSpriteSize / 2;
    for (size_t i = 0; i < std::size(sample::kRockX); ++i) {
        SCOPED_TRACE(i);
        const int x = sample::kRockX[i] + half, shipTop = sample::kShipY[i];
        // Rocks are static bodies: where they were placed, in both frames.
        EXPECT_EQ(early.At(x, sample::kRockY + half), sample::kRockColour);
        EXPECT_EQ(later.At(x, sample::kRockY + half), sample::kRockColour);
        // A ship is drawn near where it was placed at first, and has fallen by the later frame.
        EXPECT_EQ(early.At(x, shipTop + half + 2), sample::kShipColour);
        EXPECT_NE(later.At(x, shipTop + 4), sample::kShipColour);
        int drawnAt = -1;
        for (int y = shipTop; y < sample::kRockY && drawnAt < 0; ++y)
            if (later.At(x, y) == sample::kShipColour) drawnAt = y;
        EXPECT_GT(drawnAt, shipTop + 4) << "the ship did not move down";
        // Long after it first met its rock, the ship is still above it: it bounced, not fell through.
        bool above = false, below = false;
        for (int y = 0; y < 480; ++y) {
            if (last.At(x, y) != sample::kShipColour) continue;
            above = above || y < sample::kRockY;
            below = below || y >= sample::kRockY;
        }
        EXPECT_TRUE(above);
        EXPECT_FALSE(below);
    }
}

} // namespace
