// The error display's dialog: when it is asked, what text it gets, and the source position of the report.
#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/VMCode.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/dialogs/ErrorDialog.h"
#include "runner/shell/Wiring.h"
#include "tests/services/DebugTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct DialogLog {
    int calls = 0;
    bool mayContinue = false;
    bool answer = false;
    std::string text;
};
DialogLog g_dialog;

bool RecordDialog(const char* text, bool mayContinue)
{
    ++g_dialog.calls;
    g_dialog.text = text;
    g_dialog.mayContinue = mayContinue;
    return g_dialog.answer;
}

class ErrorDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_dialog = {};
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Core.runtimeErrors = {};
        ErrorDisplayHooks hooks;
        hooks.showDialog = RecordDialog;
        g_CoreUpCalls.errorDisplay = hooks;
        Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
    }
    void TearDown() override
    {
        g_CoreUpCalls = {};
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Core.execution = {};
        g_Core.pendingRoom = ROOM_NONE;
    }
};

TEST_F(ErrorDisplayTest, DialogIsAskedOnlyWhenErrorsAreShownAndNotHeadless)
{
    struct Case {
        bool headless, showErrors, abort, answer;
        int calls;
        bool ends;
    };
    const Case cases[] = {
        {false, true, false, false, 1, false}, // "Ignore"
        {false, true, false, true, 1, true},   // "Abort" chosen
        {false, true, true, false, 1, true},   // fatal: no "Ignore" to choose
        {false, false, true, false, 0, true},  // "-noerrors"
        {true, true, true, false, 0, true},    // head-less
        {true, true, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.headless << c.showErrors << c.abort << c.answer);
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Process.headless = c.headless;
        g_Process.showErrors = c.showErrors;
        g_dialog = {};
        g_dialog.answer = c.answer;
        g_Core.pendingRoom = ROOM_NONE;
        EXPECT_EQ(Error_Show("boom", c.abort), c.ends ? 1 : 0);
        EXPECT_EQ(g_dialog.calls, c.calls);
        if (c.calls) {
            EXPECT_EQ(g_dialog.mayContinue, !c.abort);
        }
        EXPECT_EQ(g_Core.errorDisplay.ending, c.ends);
        EXPECT_EQ(g_Core.pendingRoom, c.ends ? ROOM_ABORT_GAME : ROOM_NONE);
        EXPECT_EQ(g_Core.errorDisplay.lastError, "boom");
    }
}

TEST_F(ErrorDisplayTest, DialogTextBreaksLinesAndWidensTabs)
{
    const std::string rule = "\r\n" + std::string(43, '_') + "\r\n";
    const std::pair<const char*, std::string> cases[] = {
        {"a\r\nb\tc", rule + "a\r\nb       c"},
        {"one\ntwo\n", rule + "one\r\ntwo\r\n"},
        {"x\n\n\ny", rule + "x\r\n\r\ny"}, // each line end takes the next line-end byte with it
        {"", rule},
    };
    for (const auto& [text, dialog] : cases) EXPECT_EQ(Error_FormatDialogText(text), dialog) << text;
    Error_Show("a\r\nb\tc", false);
    EXPECT_EQ(g_dialog.text, rule + "a\r\nb       c");
    EXPECT_EQ(g_Core.errorForm.text, g_dialog.text);
    EXPECT_TRUE(g_Core.errorForm.mayContinue);
}

TEST_F(ErrorDisplayTest, ReportNamesTheRunningCode)
{
    g_Core.execution.codeName = "rux_Object_obj_A_Create_0";
    EXPECT_NE(Error_BuildReport("m", false).find("\nat rux_Object_obj_A_Create_0\n"), std::string::npos);
}

} // namespace

namespace {

// The runner's own display first takes a full-screen game back to a window, so that no dialog or message
// box opens behind it.
TEST_F(ErrorDisplayTest, RunnerDisplayLeavesFullScreenBeforeAMessageBox)
{
    Runner_WireUpCalls();
    g_Process.headless = true; // the box itself answers at once
    g_GraphicsDevice.fullscreen = true;
    EXPECT_EQ(Error_MessageBox("saved"), 1);
    EXPECT_FALSE(g_GraphicsDevice.fullscreen);
    g_GraphicsDevice = GraphicsDevice{};
}

} // namespace

namespace {

// With a debugger connected, an error goes to the debugger in place of the dialog: the game waits in the
// pause loop, where the debugger reads the error text and the code without its break words, until it
// resumes; the error does not end the game.
TEST_F(ErrorDisplayTest, ConnectedDebuggerTakesTheErrorAndHoldsTheGameUntilResumed)
{
    g_CoreUpCalls.errorDisplay.showDialog = Runner_ShowErrorDialog;
    g_Process.showErrors = true;
    DebugClient client;
    ASSERT_TRUE(client.Connect());
    uint32_t words[2] = {0x84020001u, 0x84020002u};
    VMBuffer code;
    code.words = words;
    code.length = 8;
    Debug_AddBreakpoint(&code, 4);
    Debug_ArmBreakpoints();
    uint32_t paused = 0, heldWord = 0;
    std::string errorText;
    std::thread debugger([&] {
        ByteWriter w = DebugRequest(DEBUG_CMD_BREAK_STATE);
        w.S32(0); // no sections: the fixed fields, the console text, the counts and the error text
        if (client.Request(std::move(w)) && client.Receive(8, false) &&
            client.Receive(Net_ReadU32(client.got.data() + 4), false)) {
            heldWord = words[1];
            ReplyReader r(client.got);
            r.position = 12;
            paused = r.U32();
            r.U32();
            r.U64();
            EXPECT_EQ(r.U64(), ~uint64_t(0)); // no run is current
            r.U32();                          // globals
            r.String();                       // console text
            for (int i = 0; i < 6 + 3; ++i) r.U32();
            errorText = r.String();
        }
        client.Request(DebugRequest(DEBUG_CMD_RESUME)); // always, so that the main thread leaves the loop
    });
    EXPECT_EQ(Error_Show("boom", false), 0);
    debugger.join();
    EXPECT_EQ(paused, 1u);
    EXPECT_EQ(errorText, Error_FormatDialogText("boom"));
    EXPECT_EQ(heldWord, 0x84020002u);
    EXPECT_EQ(words[1], VM_BREAK_WORD); // armed again once resumed
    EXPECT_FALSE(g_Core.errorDisplay.ending);
    EXPECT_FALSE(Debug_IsPaused());
    Debug_DisarmBreakpoints();
    Debug_ClearBreakpoints();
    Debug_CloseLink();
}

} // namespace
