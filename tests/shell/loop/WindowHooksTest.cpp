// The window's part in whole runs: the cursor the options ask for at the game start, a run without a
// window counting as active, so that freezing on lost focus never stops it, and a closed window ending the
// main loop at the next message pump.
#include "tests/shell/loop/LoopGame.h"

#include "platform/window/Window.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <SDL.h>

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

TEST(MessagePump, AClosedWindowEndsTheLoopAtTheNextPumpOnce)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event altF4{};
    altF4.type = SDL_KEYDOWN;
    altF4.key.keysym.scancode = SDL_SCANCODE_F4;
    altF4.key.keysym.mod = KMOD_LALT;
    const std::pair<const char*, SDL_Event> cases[] = {{"the system's quit", quit}, {"the close button", close}, {"Alt+F4", altF4}};
    for (const auto& [what, event] : cases) {
        SCOPED_TRACE(what);
        g_Process.run.run = true;
        Window_Proc(event);
        EXPECT_TRUE(g_Process.run.run) << "the request waits for the pump";
        Runner_PumpMessages();
        EXPECT_FALSE(g_Process.run.run);
        EXPECT_FALSE(g_Process.run.quitPosted);
        g_Process.run.run = true;
        Runner_PumpMessages(); // taken once: the next pump leaves the loop running
        EXPECT_TRUE(g_Process.run.run);
    }
    g_Process.run.run = false;
}

} // namespace
