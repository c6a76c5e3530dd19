// Game-wide runner values and the reset of the process texts between passes.
#include "runner/shell/RunnerGlobals.h"

#include "runner/instance/ObjectBase.h"
#include "runner/instance/Variables.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/core/ProcessState.h"

void Runner_InitCaptionTexts()
{
    g_Process.run.run = false;
    g_Shell.globals = RunnerGlobals{};
}

void Runner_FreeCaptionTexts()
{
    // The queued saved-game name goes here when its owner exists.
    g_GameFile.paths.dataFilePath.clear();
    g_GameFile.paths.workingDirectory.clear();
    g_GameFile.paths.gameDirectory.clear();
    // The global object and the script objects waiting in the free pool end with the pass.
    Variable_ResetGlobals();
    QZObjectBase_FreePool();
}
