// The shell's per-pass state and its reset.
#include "runner/shell/ShellState.h"

#include "runner/shell/room/SavedGame.h"

ShellState g_Shell;

void Shell_ResetState()
{
    Game_ClearQueuedLoad();
    g_Shell = ShellState{};
}
