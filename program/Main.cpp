// The program's entry, above the runner and the game: the runner with the game's compiled code linked in.
#include "game/CompiledGame.h"
#include "runner/core/ProcessExit.h"
#include "runner/shell/RestartLoop.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // Interrupt and termination signals end the runner as they end any program; the window library's own
    // handlers would turn them into quit requests that only a window sees (a user's own setting wins).
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);

    Process_Exit(Runner_Main(argc, argv, Game_FillLink));
}
