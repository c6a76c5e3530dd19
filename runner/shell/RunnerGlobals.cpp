// Game-wide runner values and the reset of the process texts between passes.
#include "runner/shell/RunnerGlobals.h"

#include "runner/shell/RunnerState.h"

RunnerGlobals g_RunnerGlobals;

void Runner_InitCaptionTexts()
{
    g_Runner.run = false;
    g_RunnerGlobals = RunnerGlobals{};
}

void Runner_FreeCaptionTexts()
{
    // The queued saved-game name and the global script object go here when their owners exist.
    g_Runner.dataFilePath.clear();
    g_Runner.workingDirectory.clear();
    g_Runner.gameDirectory.clear();
}
