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
    RunnerGlobals& globals = g_RunnerGlobals;
    globals.captionScore.clear();
    globals.captionLives.clear();
    globals.captionHealth.clear();
    // The queued saved-game name and the global script object go here when their owners exist.
    g_Runner.dataFilePath.clear();
    g_Runner.workingDirectory.clear();
    g_Runner.gameDirectory.clear();
    globals.gameId = 0;
    globals.gameIdentifier.clear();
    globals.applicationSurface = kNoApplicationSurface;
    globals.applicationSurfaceWidth = -1;
    globals.applicationSurfaceHeight = -1;
    globals.applicationSurfaceResizePending = false;
    globals.applicationSurfaceAutoDraw = true;
}
