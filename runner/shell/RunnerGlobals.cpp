// Game-wide runner values and the reset of the process texts between passes.
#include "runner/shell/RunnerGlobals.h"

#include "runner/instance/ObjectBase.h"
#include "runner/instance/Variables.h"
#include "runner/shell/RunnerState.h"

RunnerGlobals g_RunnerGlobals; // state: the start-up column

void Runner_InitCaptionTexts()
{
    g_Runner.run = false;
    g_RunnerGlobals = RunnerGlobals{};
}

void Runner_FreeCaptionTexts()
{
    // The queued saved-game name goes here when its owner exists.
    g_Runner.dataFilePath.clear();
    g_Runner.workingDirectory.clear();
    g_Runner.gameDirectory.clear();
    // The global object and the script objects waiting in the free pool end with the pass.
    Variable_ResetGlobals();
    QZObjectBase_FreePool();
}
