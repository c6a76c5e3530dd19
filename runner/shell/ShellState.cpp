// The shell's per-pass state and its reset.
#include "runner/shell/ShellState.h"

#include "runner/shell/GeneralInfo.h"
#include "runner/shell/OptionsIni.h"
#include "runner/shell/SavedGame.h"

ShellState g_Shell; // state: the shell's row assigns it fresh

void Shell_ResetState()
{
    Game_ClearQueuedLoad();
    g_Shell = ShellState{};
    g_IniSettings = IniRunnerSettings{}; // a restarted game reads its own "options.ini", or has none
    GeneralInfo_Reset();
}
