// The command line: tokens, options and their values, the argument list's limits.
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/shell/CommandLine.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"
#include "tests/gamefile/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        Reset();
        Console_SetOutputFile(nullptr);
        Console_SetHeadless(false);
    }
    static void Reset()
    {
        g_Process.options = RunnerOptions{};
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Core.errorDisplay = ErrorDisplayState{};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
    }
};

using Tokens = std::vector<std::string>;

TEST_F(CommandLineTest, SplitKeepsQuotedBlanksAndUtf8AndDropsQuotes)
{
    struct Case {
        const char* text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"vexa -game \"my game.win\" -noerrors", {"vexa", "-game", "my game.win", "-noerrors"}},
        {"  a\t\tb\r\n", {"a", "b"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"\" -game", {"", "-game"}},
        {"-game sp\xc3\xa4t.win", {"-game", "sp\xc3\xa4t.win"}},
        {"\"unterminated blank", {"unterminated blank"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runner_SplitCommandLine(c.text), c.tokens) << c.text;
    EXPECT_TRUE(Runner_SplitCommandLine(nullptr).empty());
    EXPECT_EQ(Runner_SplitCommandLine(Runner_JoinCommandLine({"a b", "c", ""}).c_str()), (Tokens{"a b", "c", ""}));
}

TEST_F(CommandLineTest, OptionsSetTheirStateAndValuesAreTakenInOrder)
{
    Runner_ParseCommandLine({"vexa", "-trace", "-ext", "-noerrors", "-oldexec", "-noaudio", "-inawindow", "-exit",
                             "back.win", "-dir", "d", "-record", "rec", "-steam", "-software", "-intel",
                             "-audiodebug", "-networkdebug", "-vanillaGFX", "-multivb", "-novb", "-compresstextures",
                             "-manualvsync", "-nodirectinput", "-sleepmargin", "4", "-profiledump", "p.txt", "120",
                             "-unknown", "-game", "g.win"});
    const RunnerOptions& o = g_Process.options;
    EXPECT_TRUE(o.trace && o.dllCallsOff && !o.codeExecution && o.audioOff && o.inAWindow && o.record);
    EXPECT_FALSE(g_Process.showErrors);
    EXPECT_EQ(o.exitGame, "back.win");
    EXPECT_EQ(o.directory, "d");
    EXPECT_EQ(o.recordFile, "rec");
    EXPECT_TRUE(o.noDllBuiltins && o.softwareVertexProcessing && o.intelWorkaround && o.intelWorkaround2);
    EXPECT_EQ(o.debugFlags, kDebugFlagAudio);
    EXPECT_TRUE(o.networkDebug && o.vanillaGraphics && o.vertexBufferMethodGiven && !o.singleVertexBuffer);
    EXPECT_TRUE(o.noVertexBuffers && o.compressTextures && o.manualVSync && o.noDirectInput);
    EXPECT_EQ(o.sleepMargin, 4);
    EXPECT_TRUE(o.sleepMarginGiven);
    EXPECT_EQ(o.profileDumpFile, "p.txt");
    EXPECT_EQ(o.profileDumpSeconds, 120);
    EXPECT_EQ(g_GameFile.paths.dataFilePath, "g.win");
    EXPECT_EQ(o.argumentList.size(), 32u); // values are arguments too
    EXPECT_EQ(o.argumentList[0], "vexa");

    // A new parse clears the per-parse flags and the argument list, and keeps the rest.
    Runner_ParseCommandLine({"vexa"});
    EXPECT_TRUE(o.codeExecution);
    EXPECT_FALSE(o.audioOff || o.inAWindow || o.record || o.dllCallsOff);
    EXPECT_EQ(o.debugFlags, 0);
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.argumentList, Tokens{"vexa"});
}

TEST_F(CommandLineTest, DebugActsOnlyBeforeADataFileIsNamed)
{
    Runner_ParseCommandLine({"vexa", "-debug", "-game", "g.win"});
    EXPECT_EQ(g_Process.options.debugFlags, kDebugFlagDebug);
    g_GameFile.paths.dataFilePath.clear();
    Runner_ParseCommandLine({"vexa", "-game", "g.win", "-debug"});
    EXPECT_EQ(g_Process.options.debugFlags, 0);
    g_GameFile.paths.dataFilePath = "/beside/data.win"; // the probe found one
    Runner_ParseCommandLine({"vexa", "-debug"});
    EXPECT_EQ(g_Process.options.debugFlags, 0);
}

TEST_F(CommandLineTest, LaunchTextAndMissingValues)
{
    const std::pair<const char*, const char*> launches[] = {
        {"kvplayer://some/game/", "some/game"},
        {"kvplayer:some/game", "some/game"},
        {"kvplayer:", ""},
    };
    for (const auto& [token, text] : launches) {
        Runner_ParseCommandLine({"vexa", token});
        EXPECT_EQ(g_Process.options.launchText, text) << token;
    }
    // A value-taking option at the end reads nothing past the line.
    Runner_ParseCommandLine({"vexa", "-game"});
    EXPECT_EQ(g_GameFile.paths.dataFilePath, "");
    Runner_ParseCommandLine({"vexa", "-profiledump", "only-file"});
    EXPECT_EQ(g_Process.options.profileDumpFile, "");
    // A value is never an option itself.
    Runner_ParseCommandLine({"vexa", "-exit", "-noerrors"});
    EXPECT_EQ(g_Process.options.exitGame, "-noerrors");
    EXPECT_TRUE(g_Process.showErrors);
}

TEST_F(CommandLineTest, ArgumentListAndTokensStayWithinTheirLimits)
{
    Tokens many(150, "-trace");
    many.push_back("-game");
    many.push_back(std::string(5000, 'g'));
    Runner_ParseCommandLine(many);
    EXPECT_EQ(g_Process.options.argumentList.size(), kMaxArguments);
    EXPECT_EQ(g_GameFile.paths.dataFilePath, std::string(kMaxTokenLength, 'g')); // parsing goes on past the list's end
    EXPECT_EQ(Runner_SplitCommandLine(std::string(5000, 'x').c_str())[0].size(), kMaxTokenLength);
}

TEST_F(CommandLineTest, HeadlessSetsEveryHeadlessFlag)
{
    Runner_ParseCommandLine({"vexa", "-headless"});
    EXPECT_TRUE(g_Process.options.headless);
    EXPECT_TRUE(g_Process.headless);
}

TEST_F(CommandLineTest, DebuggerPortOutsideTheRangeIsRefusedWithOneLine)
{
    struct Case {
        const char* value;
        int32_t port; // -1: refused, the link stays off
    };
    const Case cases[] = {
        {"0", 0}, {"6502", 6502}, {"65535", 65535}, {"065535", 65535},
        {"65536", -1}, {"99999999999", -1}, {"-1", -1}, {"", -1}, {"80x", -1}, {"+80", -1}, {"4294967296", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        g_Process.options.debuggerPort = 1234;
        LogCapture log;
        Runner_ParseCommandLine({"vexa", "-debugger", c.value, "-trace"});
        EXPECT_EQ(g_Process.options.debuggerPort, c.port);
        EXPECT_TRUE(g_Process.options.trace); // the line goes on past a refused value
        const std::string line = std::string("-debugger: \"") + c.value + "\" is no port (0 to 65535); the debugger link stays off\n";
        EXPECT_EQ(log.text(), c.port < 0 ? line : "");
    }
    // A later valid value wins, and nothing is said.
    LogCapture log;
    Runner_ParseCommandLine({"vexa", "-debugger", "65536", "-debugger", "7000"});
    EXPECT_EQ(g_Process.options.debuggerPort, 7000);
    EXPECT_EQ(log.text(), "");
}

} // namespace
