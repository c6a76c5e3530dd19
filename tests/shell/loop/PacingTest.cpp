// Frame pacing on an injected clock: the frame wait, its split between the timer and the spin, the room
// speed that paces, frames per second, the real frame rate, and the frame clock.
#include <gtest/gtest.h>
#include "runner/core/CoreState.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/core/MessagePump.h"
#include "runner/core/GameState.h"
#include "runner/core/Timing.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/core/FrameClock.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"

#include <string>
#include <vector>

namespace {

// One microsecond per reading; the timer moves the clock by what it was asked.
struct PreciseClock {
    static inline int64_t now = 0;
    static inline std::vector<int64_t> blocks;
    static int64_t Read() { return now++; }
    static void Block(int64_t millis)
    {
        blocks.push_back(millis);
        now += millis * 1000;
    }
};

class PacingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreciseClock::now = 5000000;
        PreciseClock::blocks.clear();
        Timing_SetClockTestSeam(PreciseClock::Read);
        Timing_SetBlockTestSeam(PreciseClock::Block);
        Runner_SetPumpTestSeam(nullptr);
        Timing_SetSleepMargin(10);
        g_Process.run.run = true;
        g_Core.pendingRoom = ROOM_NONE;
        Room_SetCurrent(0, &room_);
        MainLoop_Begin();
    }
    void TearDown() override
    {
        Room_SetCurrent(-1, nullptr);
        Timing_SetClockTestSeam(nullptr);
        Timing_SetBlockTestSeam(nullptr);
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_Shell.pass.mainLoop = MainLoopState{};
    }
    CRoom room_;
};

TEST(FrameWaitTest, OneFrameLessTheElapsedTimeWithinZeroAndOneSecond)
{
    struct Case {
        int32_t rate;
        int64_t elapsed, wait;
    };
    const Case cases[] = {
        {60, 4000, 12666}, // truncated
        {60, 0, 16666},
        {60, 20000, 0},    // a step longer than the frame: the next frame starts at once
        {30, 33333, 0},
        {1, 0, 1000000},
        {1, -500000, 1000000}, // never more than a second
        {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MainLoop_FrameWait(c.rate, c.elapsed), c.wait) << c.rate << " " << c.elapsed;
}

TEST_F(PacingTest, IterationSleepsOnTheTimerAndSpinsTheRest)
{
    struct Case {
        const char* name;
        int32_t speed;
        int64_t elapsed;
        bool manualVSync;
        int32_t pacedSpeed;
        std::vector<int64_t> blocks;
        int64_t wait;
    };
    const Case cases[] = {
        // 12,666 us: the timer sleeps the 2 ms beyond the 10 ms margin, the rest is spun.
        {"speed 60 after a 4 ms step", 60, 4000, false, 60, {2}, 12666},
        {"speed 0 paces at 1", 0, 0, false, 1, {990}, 1000000},
        {"speed below 0 paces at 1", -30, 0, false, 1, {990}, 1000000},
        {"late frame", 60, 30000, false, 60, {}, 0},
        {"manual vertical sync", 60, 4000, true, 60, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room_.speed = c.speed;
        g_Process.options.manualVSync = c.manualVSync;
        PreciseClock::blocks.clear();
        g_Shell.pass.mainLoop.frameStart = PreciseClock::now - c.elapsed;
        int64_t begun = PreciseClock::now;
        MainLoop_Iteration();
        EXPECT_EQ(room_.speed, c.pacedSpeed); // corrected in the room itself
        EXPECT_EQ(g_Core.game.frameRate, c.pacedSpeed);
        EXPECT_EQ(PreciseClock::blocks, c.blocks);
        // The frame starts when the wait is over: a few clock readings after it.
        EXPECT_GE(g_Shell.pass.mainLoop.frameStart - begun, c.wait);
        EXPECT_LT(g_Shell.pass.mainLoop.frameStart - begun, c.wait + 8);
    }
}

// The frame wait and the game step open the overlay's sections where they run, each closed again.
TEST_F(PacingTest, TheWaitAndTheStepOpenTheOverlaySections)
{
    room_.speed = 60;
    g_DebugOverlay = DebugOverlayState{};
    g_Shell.pass.mainLoop.frameStart = PreciseClock::now;
    MainLoop_Iteration();
    std::vector<std::string> names;
    for (int32_t i = 0; i < g_DebugOverlay.sectionCount; ++i) {
        const DebugOverlaySection& s = g_DebugOverlay.sections[i];
        names.push_back(s.name);
        if (i > 0) {
            EXPECT_GE(s.end, s.start) << s.name;
        }
    }
    // Without a device no frame starts them over: "Total" was opened by the first section.
    EXPECT_EQ(names, (std::vector<std::string>{"Total", "TimingWait", "IO&Quenzel", "Update", "Draw", "Scroll"}));
    EXPECT_EQ(g_DebugOverlay.sections[1].colour, 0xFF804040u);
    EXPECT_EQ(g_DebugOverlay.sections[3].colour, 0xFF0000FFu);
    EXPECT_EQ(g_DebugOverlay.depth, 1);
    g_DebugOverlay = DebugOverlayState{};
}

TEST_F(PacingTest, FrameClockPacesTheNewerDataFormat)
{
    room_.speed = 60; // not read with the frame clock
    g_Core.game.frameClockOn = true;
    struct Case {
        double rate;
        std::vector<int64_t> blocks;
        int32_t target;
    };
    const Case cases[] = {
        {50, {10}, 50}, // 20,000 us less the 10 ms margin on the timer
        {0, {}, 60},    // real time: no wait at all
    };
    for (const Case& c : cases) {
        g_Core.game.clock.SetFPS(c.rate);
        PreciseClock::blocks.clear();
        g_Shell.pass.mainLoop.frameStart = PreciseClock::now;
        MainLoop_Iteration();
        EXPECT_EQ(PreciseClock::blocks, c.blocks) << c.rate;
        EXPECT_EQ(g_Core.game.frameRate, c.target) << c.rate;
    }
    GeneralInfo_Reset();
    g_Core.game.clock = FrameClock{};
}

TEST_F(PacingTest, ClockGoingBackStartsTheFrameAtOnce)
{
    room_.speed = 60;
    g_Shell.pass.mainLoop.frameStart = PreciseClock::now + 50000;
    MainLoop_Iteration();
    EXPECT_EQ(PreciseClock::blocks, (std::vector<int64_t>{6})); // a whole frame from now, no negative wait
}

TEST_F(PacingTest, FramesPerSecondReadsZeroUntilTheFirstWholeSecondHasPassed)
{
    room_.speed = 60;
    int frames = 0;
    while (g_Instance.builtins.fps == 0 && frames < 100) {
        MainLoop_Iteration();
        ++frames;
    }
    // The frame that opens the next second publishes the count of the one before.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    EXPECT_GE(g_Instance.builtins.fps, 59);
    EXPECT_LE(g_Instance.builtins.fps, 61);
}

TEST_F(PacingTest, RealFrameRateFollowsTheTimeBetweenSteps)
{
    EXPECT_EQ(g_Instance.builtins.fpsReal, 0.0f);
    room_.speed = 50;
    for (int i = 0; i < 3; ++i) MainLoop_Iteration();
    EXPECT_NEAR(g_Instance.builtins.fpsReal, 50.0f, 0.5f); // 20 ms a frame, well before any whole second
    EXPECT_EQ(g_Instance.builtins.fps, 0);
    room_.speed = 20;
    for (int i = 0; i < 2; ++i) MainLoop_Iteration();
    EXPECT_NEAR(g_Instance.builtins.fpsReal, 20.0f, 0.5f);
    MainLoop_Begin();
    EXPECT_EQ(g_Instance.builtins.fpsReal, 0.0f);
}

TEST_F(PacingTest, QuitDuringTheWaitEndsTheFrameBeforeItsStep)
{
    room_.speed = 60;
    MainLoop_Iteration();
    int64_t steps = g_Shell.globals.stepCounter;
    int32_t counted = g_Shell.pass.mainLoop.frameCounter;
    Runner_SetPumpTestSeam([] { g_Process.run.run = false; });
    MainLoop_Iteration();
    Runner_SetPumpTestSeam(nullptr);
    EXPECT_EQ(g_Shell.globals.stepCounter, steps);
    EXPECT_EQ(g_Shell.pass.mainLoop.frameCounter, counted);
}

TEST(FrameClockTest, FixedRateRealTimeAndTheDefault)
{
    PreciseClock::now = 1000;
    Timing_SetClockTestSeam(PreciseClock::Read);
    FrameClock clock;
    EXPECT_EQ(clock.GetFPS(), 30); // nothing measured yet

    clock.SetFPS(50);
    int64_t start = clock.lastStamp;
    clock.Tick();
    clock.Tick();
    EXPECT_EQ(clock.lastStamp - start, 40000); // two frames of the fixed rate, whatever the clock read
    EXPECT_EQ(clock.total, 40000);
    EXPECT_EQ(clock.GetFPS(), 50);

    clock.SetFPS(0); // real time
    EXPECT_EQ(clock.lastStamp, 0);
    EXPECT_EQ(clock.total, 0);
    clock.Tick();
    PreciseClock::now += 24999;
    clock.paused = true;
    int64_t total = clock.total;
    clock.Tick();
    EXPECT_EQ(clock.lastDelta, 25000);
    EXPECT_EQ(clock.GetFPS(), 40);
    EXPECT_EQ(clock.total, total); // a paused clock adds nothing
    Timing_SetClockTestSeam(nullptr);
}

} // namespace
