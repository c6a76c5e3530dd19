// The process layer: programs, threads and locks.
#include <gtest/gtest.h>

#include "runner/shell/SystemSupport.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

TEST(SystemProcess, RunsWithoutAShellAndWaits)
{
    fs::path marker = fs::temp_directory_path() / ("vexa-run-" + std::to_string(getpid()) + " x;y");
    // The text reaches the program as words: the ';' is never a command separator.
    EXPECT_TRUE(Process_Run("touch", ("\"" + marker.string() + "\"").c_str(), nullptr, true));
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
    EXPECT_FALSE(Process_Run("", nullptr, nullptr, false));
    EXPECT_FALSE(Process_Run("/no/such/program", nullptr, nullptr, true));
}

// The children of this process, running or finished but not waited for.
int Children()
{
    int count = 0;
    const std::string parent = std::to_string(getpid());
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!in || !std::getline(in, line)) continue;
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == parent) ++count;
    }
    return count;
}

// Programs started without waiting (an opened address, a program run in the background) are waited for
// once they end: none stays behind as a finished process.
TEST(SystemProcess, ProgramsNotWaitedForLeaveNoFinishedProcess)
{
    fs::path bin = fs::temp_directory_path() / ("vexa-open-" + std::to_string(getpid()));
    fs::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nexit 0\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* oldPath = getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
    ASSERT_EQ(Children(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shell_Open("https://example.invalid/", "", nullptr));
    EXPECT_TRUE(Process_Run("true", nullptr, nullptr, false));
    setenv("PATH", saved.c_str(), 1);
    // Each child ends at once; give them and their waiting up to two seconds.
    int left = Children();
    for (int tries = 0; tries < 200 && left > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = Children();
    }
    EXPECT_EQ(left, 0);
    fs::remove_all(bin);
}

TEST(SystemThreads, ThreadRunsAndTheLockIsRecursive)
{
    static CMutex lock("TestLock");
    static int counter = 0;
    CThread thread;
    ASSERT_TRUE(thread.Start([](CThread*) {
        lock.Lock();
        lock.Lock();
        ++counter;
        lock.Unlock();
        lock.Unlock();
        return 0;
    }, nullptr));
    thread.Join();
    EXPECT_FALSE(thread.Running());
    EXPECT_EQ(counter, 1);
    EXPECT_STREQ(lock.Name(), "TestLock");
}

} // namespace
