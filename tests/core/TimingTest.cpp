// Timing: the split of a sleep between the coarse wait and the pumping spin (the message pump's), on an
// injected clock.
#include "runner/core/ProcessState.h"
#include "runner/core/Timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that moves 100 us per reading; the coarse wait moves it by what was asked.
struct FakeTime {
    static inline int64_t now = 0;
    static inline int64_t step = 100;
    static inline std::vector<int64_t> blocks;
    static int64_t Clock()
    {
        int64_t reading = now;
        now += step;
        return reading;
    }
    static void Block(int64_t millis)
    {
        blocks.push_back(millis);
        now += millis * 1000;
    }
};

// The spin pumps the window's messages: a quit request posted before the sleep is taken by the pump, which
// ends the run flag.
void ArmPump()
{
    g_Process.run.quitPosted = true;
    g_Process.run.run = true;
}
bool Pumped() { return !g_Process.run.quitPosted && !g_Process.run.run; }

class TimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeTime::now = 1000000;
        FakeTime::step = 100;
        FakeTime::blocks.clear();
        ArmPump();
        Timing_SetClockTestSeam(FakeTime::Clock);
        Timing_SetBlockTestSeam(FakeTime::Block);
    }
    void TearDown() override
    {
        Timing_SetClockTestSeam(nullptr);
        Timing_SetBlockTestSeam(nullptr);
        g_Process.run = ProcessRunState{};
        Timing_SetSleepMargin(10);
    }
};

TEST_F(TimingTest, SleepSplitsBetweenBlockingAndSpinning)
{
    struct Case { int64_t request; int margin; std::vector<int64_t> blocks; int64_t spanAtLeast; };
    const Case cases[] = {
        {1500, 10, {}, 1500},                  // under the margin: spin only
        {5000000, 10, {2990}, 3000000},        // cut to 3 s
        {3000000, 10, {2990}, 3000000},
        {2999999, 10, {2989}, 2999999},
        {25000, 10, {15}, 25000},
        {25000, 0, {25}, 25000},
        {25000, -4, {25}, 25000},              // a negative margin counts as 0
    };
    for (const Case& c : cases) {
        FakeTime::blocks.clear();
        ArmPump();
        Timing_SetSleepMargin(c.margin);
        int64_t start = FakeTime::now;
        int64_t last = Timing_Sleep(c.request);
        EXPECT_EQ(FakeTime::blocks, c.blocks) << c.request;
        EXPECT_GE(FakeTime::now - start, c.spanAtLeast) << c.request;
        EXPECT_LT(FakeTime::now - start, c.spanAtLeast + 500) << c.request;   // no oversleep
        EXPECT_TRUE(Pumped()) << c.request;
        EXPECT_EQ(last, FakeTime::now - FakeTime::step);
    }
}

TEST_F(TimingTest, NothingToWaitOrClockRunningBackwards)
{
    EXPECT_EQ(Timing_Sleep(0), 0);
    EXPECT_EQ(Timing_Sleep(-20), 0);
    EXPECT_FALSE(Pumped());

    FakeTime::step = -50;   // the clock reads below the start: leave at once
    Timing_Sleep(1000);
    EXPECT_TRUE(Pumped());
}

TEST_F(TimingTest, ReturnsTheLowWordOfTheClock)
{
    FakeTime::now = (int64_t(5) << 32) + 1000;
    FakeTime::step = 600;
    EXPECT_EQ(Timing_Sleep(1000), 1000 + 2 * 600);
}

TEST(TimingReal, ClockRunsForwardAndAShortSleepLastsItsRequest)
{
    Timing_Init();
    int64_t before = Timing_Now();
    EXPECT_GE(before, 0);
    Timing_Sleep(1500);
    EXPECT_GE(Timing_Now() - before, 1500);
}

}  // namespace
