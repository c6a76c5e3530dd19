// The ends of a run from outside the game: a termination, interrupt or hang-up signal ends it as a closed
// window does (the Game End events run, their saves are written), and a process exit during a pass shuts the
// pass down before the process leaves.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/RuntimeError.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

TEST_F(LoopGame, AQuitSignalRunsTheGameEndEventsAndEndsWithTheSignalsCode)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        log.clear();
        std::string settings = (dir / "settings.ini").string();
        int32_t step = Code([this, signal](CInstance*, CInstance*) {
            int frame = loopgame::RunState::frames + 1;
            log.push_back("step " + std::to_string(frame));
            if (frame == 2) raise(signal);
        });
        int32_t gameEnd = Code([this, settings](CInstance*, CInstance*) {
            log.push_back("game end");
            std::ofstream(settings) << "[settings]\nvolume=\"0.5\"\n"; // what the game's Game End saves
        });
        int32_t a = AddObject("obj_A", {{kStep, kStepNormal, step}, {kOther, kGameEnd, gameEnd}});
        AddRoom("rm_a", {Placed(a, 100001)});
        Runner_InstallQuitSignals();
        EXPECT_EQ(Run(), 128 + signal);
        // The signal was seen at the message pump after the frame that raised it: no more steps ran.
        EXPECT_EQ(log, (std::vector<std::string>{"step 1", "step 2", "game end"}));
        std::ifstream in(settings);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[settings]\nvolume=\"0.5\"\n");
        Runner_ClearQuitSignal();
        for (int quit : {SIGTERM, SIGINT, SIGHUP}) std::signal(quit, SIG_DFL);
    }
}

// A fatal error while a quit signal is being taken (its dialog closed by the signal): the process leaves
// with the signal's code, the Game End events having run, and a write past the file-size limit on the way
// fails as a write error instead of ending the process.
TEST_F(LoopGame, AFatalErrorAfterAQuitSignalRunsTheGameEndAndLeavesWithTheSignalsCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string big = (dir / "big.bin").string();
    int32_t bomb = AddObject("obj_Bomb", {{kCreate, 0, Code([big](CInstance*, CInstance*) {
                                               raise(SIGTERM);
                                               struct rlimit limit;
                                               getrlimit(RLIMIT_FSIZE, &limit);
                                               rlim_t was = limit.rlim_cur;
                                               limit.rlim_cur = 16;
                                               setrlimit(RLIMIT_FSIZE, &limit);
                                               FILE* file = fopen(big.c_str(), "wb");
                                               bool failed = !file || fwrite(std::string(64, 'x').data(), 1, 64, file) != 64 ||
                                                             fflush(file) != 0;
                                               if (file) fclose(file);
                                               limit.rlim_cur = was; // the test's own output is a file too
                                               setrlimit(RLIMIT_FSIZE, &limit);
                                               fprintf(stderr, failed ? "the write failed\n" : "the write went through\n");
                                               Code_RuntimeError("boom");
                                           })},
                                           {kOther, kGameEnd, Code([](CInstance*, CInstance*) {
                                               fprintf(stderr, "game end ran\n");
                                           })}});
    AddRoom("rm", {Placed(bomb, 100001)});
    EXPECT_EXIT(
        {
            Process_SetExitTestSeam(nullptr);
            Runner_InstallQuitSignals();
            Run({}, true);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "the write failed\n(.|\n)*game end ran");
}

// The process really ends here (a death test): the fatal error's exit shuts the pass down in order and the
// static destructors find nothing left to free, so the process leaves with the error's code, not a crash.
TEST_F(LoopGame, AFatalErrorEndsThePassInOrderBeforeTheProcessLeaves)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int32_t bomb = AddObject("obj_Bomb", {{kCreate, 0, Code([](CInstance*, CInstance*) {
                                               Code_RuntimeError("boom");
                                           })}});
    AddRoom("rm", {Placed(bomb, 100001)});
    EXPECT_EXIT(
        {
            Process_SetExitTestSeam(nullptr);
            // Runs at the process's exit, before the static destructors: the pass is over by then.
            std::atexit([] {
                if (!g_Process.run.passLive && Room_Number() == 0) fprintf(stderr, "the pass was shut down\n");
            });
            Run({}, true);
        },
        ::testing::ExitedWithCode(1), "the pass was shut down");
}

} // namespace
