// Game-wide runner values (score, lives, health and their captions, the application surface) and their defaults.
#pragma once
#include <cstdint>
#include <string>

#include "runner/graphics/surface/Surface.h" // kNoApplicationSurface

struct RunnerGlobals {
    bool debuggerPaused = false;
    int32_t transitionKind = 0;
    double score = 0;
    bool showScore = true;
    bool scoreDisplaySet = false;
    double lives = -1;
    bool showLives = false;
    double health = 100;
    bool showHealth = false;
    int32_t cursorSprite = -1;
    int64_t stepCounter = 0;
    bool drawEventEnabled = true;
    int32_t viewCurrent = 0;
    int32_t gameId = 0;
    std::string gameIdentifier;
    std::string captionScore = "Score: '";
    std::string captionLives = "Lives: ";
    std::string captionHealth = "Health: ";
    // The application surface: none yet; its size comes with the general information.
    int32_t applicationSurface = kNoApplicationSurface;
    int32_t applicationSurfaceWidth = -1;
    int32_t applicationSurfaceHeight = -1;
    bool applicationSurfaceResizePending = false;
    bool applicationSurfaceAutoDraw = true;
};
extern RunnerGlobals g_RunnerGlobals;

// Sets the game-wide defaults above (and the run flag to 0) at start-up.
void Runner_InitCaptionTexts();
// End of a pass: frees the captions and the process texts of the pass (data-file path, working folder,
// cached game folder) and puts the game id and the application surface back to their defaults.
void Runner_FreeCaptionTexts();
