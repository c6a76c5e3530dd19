// Paths that name no plain file (a pipe, a device, a folder) as the data file or the playback file: refused
// at once with their reason, never waited on.
#include "tests/shell/ChildProcess.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct GuardedRun {
    ChildResult result;
    bool hadToFreeThePipe = false;
};

class NotPlainFileTest : public ChildFolder {
protected:
    // Runs the runner; a child still running after 1.5 s is taken to wait on the pipe, which is then opened
    // for writing and closed so that the wait ends (an end of file) and the test fails rather than hangs.
    GuardedRun RunFreeingThePipe(const std::vector<std::string>& args, const std::string& pipe)
    {
        GuardedRun run;
        std::atomic<bool> done{false}, freed{false};
        std::thread guard([&] {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() < deadline) continue;
                int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    freed = true;
                    close(fd);
                }
            }
        });
        run.result = Run(args);
        done = true;
        guard.join();
        run.hadToFreeThePipe = freed;
        return run;
    }
};

TEST_F(NotPlainFileTest, DataFileThatIsNoPlainFileIsRefusedAtOnce)
{
    ASSERT_EQ(mkfifo(Path("pipe.win").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "folder.win");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {Path("pipe.win"), "not a plain file"},
        {"/dev/null", "not a plain file"},
        {Path("folder.win"), "a folder, not a data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GuardedRun run = RunFreeingThePipe({"-headless", "-game", c.path}, Path("pipe.win"));
        EXPECT_FALSE(run.hadToFreeThePipe);
        EXPECT_EQ(run.result.exitCode, 1) << run.result.err;
        EXPECT_NE(run.result.err.find("Unable to find game!!: " + c.path + " (" + c.reason + ")\n"), std::string::npos)
            << run.result.err;
    }
}

// Playback from a pipe or a device is refused with one line and the game runs without it.
TEST_F(NotPlainFileTest, PlaybackFileThatIsNoPlainFileIsRefusedAtOnce)
{
    ASSERT_EQ(mkfifo(Path("pipe.rec").c_str(), 0600), 0);
    WriteFile(dir_ / "game.win", EmptyForm());
    for (const std::string& playback : {Path("pipe.rec"), std::string("/dev/zero")}) {
        SCOPED_TRACE(playback);
        GuardedRun run =
            RunFreeingThePipe({"-headless", "-playback", playback, "-game", Path("game.win")}, Path("pipe.rec"));
        EXPECT_FALSE(run.hadToFreeThePipe);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(CountOf(run.result.err, "Playback file " + playback + " is not a plain file; there is no playback\n"), 1)
            << run.result.err;
    }
}

} // namespace
