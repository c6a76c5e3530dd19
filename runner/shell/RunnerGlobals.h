// Game-wide runner values of the shell (pause, step counter) and their defaults; the draw-event switch is
// graphics' (`g_Graphics.drawEventsEnabled`).
#pragma once
#include "runner/shell/ShellState.h" // RunnerGlobals
#include <cstdint>

// Sets the game-wide defaults above (and the run flag to 0) at start-up.
void Runner_InitCaptionTexts();
// End of a pass: drops the process texts of the pass (data-file path, working folder, cached game folder);
// the captions go with the built-in variable state.
void Runner_FreeCaptionTexts();
