// The ends of a run from outside the game: a termination or interrupt signal ends it as a closed window
// does (the Game End events run, their saves are written), and a process exit during a pass shuts the pass
// down before the process leaves.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/RuntimeError.h"
#include "runner/shell/ProcessEnd.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

TEST_F(LoopGame, ATerminationOrInterruptSignalRunsTheGameEndEventsAndEndsWithTheSignalsCode)
{
    for (int signal : {SIGTERM, SIGINT}) {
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
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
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
                if (!g_Runner.passLive && Room_Number() == 0) fprintf(stderr, "the pass was shut down\n");
            });
            Run({}, true);
        },
        ::testing::ExitedWithCode(1), "the pass was shut down");
}

} // namespace
