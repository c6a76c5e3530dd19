// The window's part in whole runs: the cursor the options ask for at the game start, and a run without a
// window counting as active, so that freezing on lost focus never stops it.
#include "tests/shell/loop/LoopGame.h"

#include "runner/graphics/display/WindowBackends.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

TEST_F(LoopGame, GameStartAppliesTheCursorOptionAndAWindowlessRunNeverFreezes)
{
    optionsChunk = datafile::OptionsDef{};
    optionsChunk->flags = (optionsChunk->flags | 0x8000u) & ~0x10u; // freeze on lost focus; no cursor
    int32_t steps = 0;
    int32_t a = AddObject("obj_A", {{kStep, kStepNormal, Code([&](CInstance*, CInstance*) {
                                         if (++steps == 1) log.push_back("cursor " + std::to_string(Window_GetCursor()));
                                         if (steps == 3) g_Process.run.run = false;
                                     })}});
    AddRoom("rm_first", {Placed(a, 100001)});

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"cursor -1"}));
    EXPECT_EQ(Window_GetCursor(), 0); // the game end shows the default cursor again
}

} // namespace
