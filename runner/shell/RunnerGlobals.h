// Game-wide runner values of the shell (pause, step counter) and their defaults; the draw-event switch is
// graphics' (`g_Graphics.drawEventsEnabled`).
#pragma once
#include <cstdint>

// The score, lives, health, captions, cursor sprite, game id and application surface that game code reads
// and writes live in the built-in variable state (and the surface in the graphics layer): one owner each.
struct RunnerGlobals {
    bool debuggerPaused = false;
    int64_t stepCounter = 0;
};

// Sets the game-wide defaults above (and the run flag to 0) at start-up.
void Runner_InitCaptionTexts();
// End of a pass: drops the process texts of the pass (data-file path, working folder, cached game folder);
// the captions go with the built-in variable state.
void Runner_FreeCaptionTexts();
