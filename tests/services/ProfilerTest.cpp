// The profiler on a fake clock: the sample tree, merged report lines, paused frames and the debug data.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "runner/core/ByteWriter.h"
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"
#include "tests/services/DebugTestSupport.h"

namespace {

// Fake time in microseconds. Only SetUp and Sample change it, so measured durations are exact.
int64_t g_now = 0;

class Profiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 1000;
        Timing_SetClockTestSeam([] { return g_now; });
        // One file a process: ctest runs these tests side by side, and each removes its file at the end.
        path_ = ::testing::TempDir() + "profile_report_" + std::to_string(::getpid()) + ".txt";
    }
    void TearDown() override
    {
        // The profiler belongs to the process, not the fixture, so a session left running would
        // carry over into the next test.
        g_Process.profiler.Stop();
        Timing_SetClockTestSeam(nullptr);
        // The result is ignored because some tests never create the file.
        std::remove(path_.c_str());
    }
    // Records one sample lasting exactly `micros`. An enclosing open sample spans the same time,
    // since the clock stands still otherwise.
    void Sample(uint32_t group, uint32_t id, int64_t micros)
    {
        g_Process.profiler.BeginSample(group, id);
        g_now += micros;
        g_Process.profiler.EndSample();
    }
    std::string path_;
};

TEST_F(Profiler, SampleUnderTwoParentsIsOneReportLine)
{
    g_Process.profiler.Start(path_.c_str(), 0);
    g_Process.profiler.BeginFrame();
    // The tree keeps a separate node for the sample under each parent, while the report has to
    // merge them by name.
    for (uint32_t parent : {SECTION_HANDLE_STEP, SECTION_HANDLE_ALARM}) {
        g_Process.profiler.BeginSample(PROFILE_SECTION, parent);
        Sample(PROFILE_SECTION, SECTION_SPRITE_DRAW, 1000);
        g_Process.profiler.EndSample();
    }
    g_Process.profiler.EndFrame();
    EXPECT_EQ(g_Process.profiler.nodes.size(), 5u); // root, two parents, the sample under each
    Profiler_WriteReport();
    std::ifstream file(path_);
    std::stringstream text;
    text << file.rdbuf();
    std::string report = text.str();
    size_t first = report.find("[SpriteDraw]");
    ASSERT_NE(first, std::string::npos);
    // A second match would mean the two nodes were printed separately.
    EXPECT_EQ(report.find("[SpriteDraw]", first + 1), std::string::npos);
    // 2 calls over 1 frame: 2 ms a frame, 1 ms a call, 2 calls a frame.
    char line[256];
    // Comparing the whole line also pins the layout: the name padded to 50 characters, then two
    // columns of 12 and the call rate.
    std::snprintf(line, sizeof line, "%-50s %-12.3f %-12.3f %.3f", "[SpriteDraw]", 2.0, 1.0, 2.0);
    EXPECT_NE(report.find(line), std::string::npos) << report;
    EXPECT_NE(report.find("Frame Count:"), std::string::npos);
}

TEST_F(Profiler, PausedFrameCountsNothingAndDebugDataOutsideAFrame)
{
    g_Process.profiler.Start(nullptr, 0);
    ByteWriter none;
    g_Process.profiler.WriteDebugData(none);
    // With no frame counted, the data is just a 32-bit zero.
    EXPECT_EQ(none.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));

    g_Process.profiler.SetEnabled(true);
    g_Process.profiler.SetPaused(true);
    g_Process.profiler.BeginFrame();
    // BeginFrame decides whether the frame is sampled, so the pause has to be set before it.
    EXPECT_FALSE(g_Process.profilerFrameSampling);
    g_Process.profiler.EndFrame();
    EXPECT_EQ(g_Process.profiler.frameCount, 0);

    g_Process.profiler.SetPaused(false);
    g_Process.profiler.BeginFrame();
    Sample(PROFILE_BUILTIN, 3, 10);
    ByteWriter inside;
    g_Process.profiler.WriteDebugData(inside);
    // While a frame is open only four bytes are written, although a sample is already recorded.
    // The frame is not lost: it is still counted at EndFrame.
    EXPECT_EQ(inside.Size(), 4u);
    g_Process.profiler.EndFrame();
    EXPECT_EQ(g_Process.profiler.frameCount, 1);
    ByteWriter data;
    g_Process.profiler.WriteDebugData(data);
    ReplyReader r(data.bytes);
    EXPECT_EQ(r.S32(), 1);
    r.F32();
    r.F32();
    r.F32();
    // Two nodes, the root and the built-in's sample, with five 32-bit fields each. The five reads
    // that follow skip the root's record.
    EXPECT_EQ(r.S32(), 2);
    r.U32();
    r.U32();
    r.U32();
    r.U32();
    r.U32();
    EXPECT_EQ(r.U32(), 3u); // key code of built-in 3
    // One call, then its 10 microseconds, matching the Sample call above.
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 10u);
    r.U32();
    r.U32();
    EXPECT_EQ(r.U32(), 1u); // the records follow
    // Writing the data outside a frame consumes it, so the frame count had to be checked before
    // the write.
    EXPECT_EQ(g_Process.profiler.frameCount, 0); // reset after
}

TEST_F(Profiler, UnopenableFilePrintsAndGoesOn)
{
    g_Process.profiler.Start("/nonexistent-folder/x/report.txt", 0);
    // Capturing begins after Start, so the message found below comes from writing the report.
    ConsoleCapture console;
    Profiler_WriteReport();
    EXPECT_NE(console.text.find("...FAILED to open file\n"), std::string::npos);
    // A failed report must not end the session: the next frame still counts.
    g_Process.profiler.BeginFrame();
    g_Process.profiler.EndFrame();
    EXPECT_EQ(g_Process.profiler.frameCount, 1);
}

} // namespace
