// Process entry of the runner, with the game's compiled code linked in.
#include "game/CompiledGame.h"
#include "runner/core/ProcessExit.h"
#include "runner/shell/RestartLoop.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    // Interrupt and termination signals end the runner as they end any program; the window library's own
    // handlers would turn them into quit requests that only a window sees (a user's own setting wins).
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
#if defined(__GLIBC__)
    // Large blocks (decoded page images, pixel copies, read-backs) go back to the system when freed: the C
    // library otherwise raises its threshold for them after the first such free, and keeps in its heap what
    // every later one frees.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    Game_InstallCompiledCode();
    Process_Exit(Runner_Main(argc, argv));
}
