// Process entry of the test runner: the runner with the game's compiled code, which also honours the test
// triggers of its environment (runner/shell/TestTriggers.h). Only tests start it; the shipped runner is
// program/Main.cpp's.
#include "game/CompiledGame.h"
#include "runner/core/ProcessExit.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/TestTriggers.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0); // as the shipped runner (program/Main.cpp)
    TestTrigger_TakeFromEnvironment();
    Process_Exit(Runner_Main(argc, argv, Game_FillLink));
}
