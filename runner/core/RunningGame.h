// The running game's facts that libraries at every level read: the general information's switches and the
// game's title, written by the loaders of the general information and the options (GeneralInfo.cpp,
// OptionsChunk.cpp) and put back with them; the game clock of frame-clock pacing,
// which the main loop ticks and room_speed and game_set_speed set; the frame rate the main loop paces at.
#pragma once

#include <cstdint>
#include <string>

#include "runner/core/FrameClock.h"

struct RunningGame {
    // The frame-clock data format (the newer one): frame-clock pacing, cameras made at load, layer
    // animation, particle systems on layers, the room speed read from the clock.
    bool frameClockOn = false;
    float gameSpeed = 0;             // frames per second; read only with the frame clock
    bool controllersFeature = true;  // the feature mask's controller bit (every bit set without the chunk)
    FrameClock clock;
    int32_t frameRate = 0;           // the main loop's target frames per second (set every frame; 0 before)
    // The debug overlay's title: the general information's game name (none without the chunk) and the
    // options' "VersionMajor" and "VersionMinor" constants.
    bool titled = false;
    std::string title;
    int32_t versionMajor = 0, versionMinor = 0;
};
