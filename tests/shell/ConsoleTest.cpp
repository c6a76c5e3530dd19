// The two consoles: which file each appends to, the line limit, head-less output.
#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both consoles report to one listener, which adds each text to heard_, so a test can check output
// even with no file set. The listener holds a plain pointer to heard_, so TearDown has to unhook
// it before the fixture is destroyed.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        base_ = (std::filesystem::temp_directory_path() / ("vexa-console-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(base_);
        Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &heard_);
    }
    void TearDown() override
    {
        Console_SetListenerTestSeam(nullptr, nullptr);
        Console_SetOutputFile(nullptr);
        std::filesystem::remove_all(base_);
    }
    std::string base_, heard_;
};

TEST_F(ConsoleTest, EachConsoleAppendsToItsOwnFile)
{
    std::string debug = base_ + "/debug.txt", output = base_ + "/output.txt";
    { std::ofstream(output) << "before\n"; }
    Console_SetDebugOutputFile(debug.c_str());
    Console_SetGameOutputFile(output.c_str());
    Console_Output("runner %d\n", 1);
    Console_GameOutput("game %s\n", "two");
    // Written through the console object itself, this line still lands in debug.txt, after "runner
    // 1".
    g_Process.debugConsole.Output("%s", "three\n");
    EXPECT_EQ(Slurp(debug), "runner 1\nthree\n");
    // "before" was in the file before the console was given it, so its survival shows appending,
    // not truncation.
    EXPECT_EQ(Slurp(output), "before\ngame two\n");
    EXPECT_EQ(heard_, "runner 1\ngame two\nthree\n");
    Console_SetDebugOutputFile(nullptr);
    Console_Output("not kept\n");
    EXPECT_EQ(Slurp(debug), "runner 1\nthree\n");
}

TEST_F(ConsoleTest, LongLinesAreCutAndNullFormatsWriteNothing)
{
    std::string longLine(5000, 'x');
    Console_Output("%s", longLine.c_str());
    // Of the 5000 characters, kConsoleLineLimit - 1 arrive, with no line end added at the cut.
    EXPECT_EQ(heard_, std::string(kConsoleLineLimit - 1, 'x'));
    heard_.clear();
    g_Process.outputConsole.Output(nullptr);
    EXPECT_EQ(heard_, "");
}

TEST_F(ConsoleTest, HeadlessLinesLeaveStandardOutputAlone)
{
    std::string captured = base_ + "/stdout.txt";
    fflush(stdout);
    // freopen closes the descriptor behind stdout, so a duplicate is kept to put back afterwards.
    int saved = dup(STDOUT_FILENO);
    ASSERT_TRUE(freopen(captured.c_str(), "w", stdout));
    Console_SetHeadless(true);
    Console_Output("quiet line\n");
    Console_SetHeadless(false);
    Console_Output("loud line\n");
    // Text still buffered when dup2 runs would go to the restored output and be missing from the
    // captured file.
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(Slurp(captured), "loud line\n");
    EXPECT_EQ(heard_, "quiet line\nloud line\n");
}

} // namespace
