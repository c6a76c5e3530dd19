// Runtime errors: the report's text, suppression, the return-to-caller game and the process exit.
#include "runner/core/CoreState.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/StackTrace.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The names the object and timeline tables would give the core.
void NameTables()
{
    Names_SetObject(4, "obj_A");
    Names_SetTimeline(2, "tl_Intro");
}

// Each test starts as object 4 with default execution fields, so it sets just the fields its
// heading depends on. TearDown puts the shared globals back, since the next test uses the same
// g_Core.
class RuntimeErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NameTables();
        g_Core.execution = {};
        g_Core.execution.objectIndex = 4;
    }
    void TearDown() override
    {
        g_Core.names = NameRegistry{};
        g_Core.execution = {};
        // The frames are locals of the test body and have ended by now; clearing the head keeps
        // the next report from starting on an old chain.
        g_StackTraceHead = nullptr;
        g_Core.runtimeErrors = {};
    }
};

const std::string kHashes(92, '#');
const std::string kDashes(92, '-');

TEST_F(RuntimeErrorTest, ReportNamesEventObjectAndEveryFrame)
{
    // Scopes open from the outermost call inwards, and the report lists them the other way round:
    // the last one opened comes first. A line of -1, as for builtin, prints no line number.
    StackFrameScope event("rux_Object_obj_A_Create_0", 7);
    StackFrameScope script("rux_Script_scr_fire", 3);
    StackFrameScope builtin("builtin", -1);
    std::string report = Error_BuildReport("oops", false);
    EXPECT_EQ(report, kHashes + "\nERROR in\naction number 1\nof Create Event\nfor object obj_A:\n\n\noops\n" +
                          kHashes + "\n" + kDashes + "\n" +
                          "called from - builtin\n"
                          "called from - rux_Script_scr_fire (line 3)\n"
                          "called from - rux_Object_obj_A_Create_0 (line 7)\n");
}

TEST_F(RuntimeErrorTest, HeadingForTimelineMomentsAndActionNumberFromTheCodeName)
{
    g_Core.execution.eventType = EVENT_TYPE_TIMELINE;
    g_Core.execution.eventNumber = 20;
    // For a timeline event objectIndex is looked up among the timelines, so 2 gives tl_Intro; the
    // moment, 20, follows the word step with no space.
    g_Core.execution.objectIndex = 2;
    std::string report = Error_BuildReport("bad", true);
    EXPECT_NE(report.find("FATAL ERROR in\naction number 1\nat time step20\nof time line tl_Intro:\n\n\nbad\n"),
              std::string::npos);

    // The reset also drops objectIndex, hence the undefined object name below. The action number
    // now comes from the end of the code name: _12 gives 12.
    g_Core.execution = {};
    g_Core.execution.codeName = "rux_Object_obj_A_Step_12";
    report = Error_BuildReport("bad", true);
    EXPECT_NE(report.find("action number 12\n"), std::string::npos);
    EXPECT_NE(report.find("for object <undefined>:"), std::string::npos);
}

TEST_F(RuntimeErrorTest, ShaderHeadingOnlyForAShaderAndNotOutsideEvents)
{
    g_Core.execution.eventType = EVENT_TYPE_SHADER;
    g_Core.execution.shaderName = "sh_Glow";
    g_Core.execution.fragmentShader = true;
    EXPECT_NE(Error_BuildReport("no main", true).find("FATAL ERROR in Fragment Shader compilation\n\nShaderName: sh_Glow"),
              std::string::npos);
    // After the last event the running type is back at -1 with no shader: a plain, non-fatal report.
    g_Core.execution = {};
    // The event type alone does not choose the shader heading: with shaderName cleared by the
    // reset, the report falls back to the action heading.
    g_Core.execution.eventType = EVENT_TYPE_SHADER;
    std::string report = Error_BuildReport("soft", false);
    EXPECT_EQ(report.find("Shader"), std::string::npos) << report;
    EXPECT_NE(report.find("ERROR in\naction number"), std::string::npos) << report;
    EXPECT_EQ(report.find("FATAL"), std::string::npos) << report;
}

TEST_F(RuntimeErrorTest, FatalErrorEndsOnlyTheGameWhenACallerWaits)
{
    ErrorCapture capture; // sets the return-to-caller flag
    Code_RuntimeError("value %d is wrong", 5);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_END_GAME);
    EXPECT_NE(capture.text().find("ERROR!!! :: " + kHashes + "\nFATAL ERROR in"), std::string::npos);
    EXPECT_NE(capture.text().find("value 5 is wrong"), std::string::npos);
    // This flag is what silences the second error below; ErrorCapture::reset clears it where a
    // test needs another report.
    EXPECT_TRUE(g_Core.errorDisplay.ending);

    // A second error while the first is ending the game shows nothing.
    std::string before = capture.text();
    Code_RuntimeError("second");
    EXPECT_EQ(capture.text(), before);
}

TEST_F(RuntimeErrorTest, SuppressedErrorsOnlySetTheFlag)
{
    ErrorCapture capture;
    g_Core.runtimeErrors.suppressed = true;
    Code_RuntimeError("hidden");
    EXPECT_TRUE(g_Core.runtimeErrors.occurred);
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(g_Core.pendingRoom, ROOM_NONE);
}

TEST_F(RuntimeErrorTest, NonFatalErrorKeepsTheGameUnlessEveryErrorAborts)
{
    ErrorCapture capture;
    Error_ReportRuntime("soft", false);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_NONE);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("soft"), std::string::npos);
    // The same non-fatal call now leads to ROOM_ABORT_GAME, not the ROOM_END_GAME of a fatal
    // error. ErrorCapture clears this switch when it goes out of scope.
    g_Core.errorDisplay.abortOnEveryError = true;
    Error_ReportRuntime("soft again", false);
    EXPECT_EQ(g_Core.pendingRoom, ROOM_ABORT_GAME);
}

TEST_F(RuntimeErrorTest, LongMessagesAreCut)
{
    ErrorCapture capture;
    std::string longText(5000, 'x');
    Code_RuntimeError("%s", longText.c_str());
    // Of the 5000 characters 1023 remain, with the report's line break straight after them; the
    // next check rules out a 1024th.
    EXPECT_NE(capture.text().find(std::string(1023, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(capture.text().find(std::string(1024, 'x')), std::string::npos);
}

TEST(ErrorConsole, GrowsPastItsFirstCapacity)
{
    TErrStreamConsole console;
    std::string chunk(10000, 'y');
    // Twelve chunks of 10000 make 120000 characters. The eleventh takes the total to 110000, past
    // 102400, so the buffer must grow with text already in it.
    for (int i = 0; i < 12; ++i) console.Output("%s", chunk.c_str());
    EXPECT_EQ(console.Length(), 120000u);
    EXPECT_GT(console.Capacity(), 102400u);
}

// A built-in called from a script called from an event: the report, then exit code 1.
void FailInsideBuiltin()
{
    // EXPECT_EXIT matches what the child process writes to stderr, so the listener sends the
    // console text there. No ErrorCapture is used, because its return-to-caller flag would keep
    // the process from exiting.
    Console_SetListenerTestSeam([](const char* text, void*) { fputs(text, stderr); }, nullptr);
    g_Process.headless = true;
    NameTables();
    g_Core.execution = {};
    g_Core.execution.objectIndex = 4;
    StackFrameScope event("rux_Object_obj_A_Create_0", 2);
    StackFrameScope script("rux_Script_scr_spawn", 5);
    Code_RuntimeError("instance_create argument %d incorrect", 1);
}

TEST(RuntimeErrorDeathTest, FatalErrorPrintsTheReportAndExitsWithOne)
{
    // The pattern is a regular expression: #+ and -+ match the rulers, and the brackets round the
    // line numbers are escaped.
    EXPECT_EXIT(FailInsideBuiltin(), ::testing::ExitedWithCode(1),
                "FATAL ERROR in\naction number 1\nof Create Event\nfor object obj_A:\n\n\n"
                "instance_create argument 1 incorrect\n#+\n-+\n"
                "called from - rux_Script_scr_spawn \\(line 5\\)\n"
                "called from - rux_Object_obj_A_Create_0 \\(line 2\\)\n");
}

} // namespace
