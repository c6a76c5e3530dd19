// The game-options chunk (OPTN): the option flags and values and the game's named constants.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/gamefile/ChunkBody.h"

struct GameOptions {
    int32_t fullScreen = 0;         // kept; cleared by "-inawindow"
    int32_t option2 = 0;
    int32_t newAudio = 0;           // the audio layer for SOND, AGRP and AUDO
    int32_t option4 = 0;
    int32_t showCursor = 1;
    int32_t value5 = 100;
    int32_t option6 = 0, option7 = 0;
    int32_t windowColour = 0xFFFFFF;
    int32_t setDisplay = 0;         // set the display at start (colour depth, resolution, frequency codes)
    int32_t colourDepth = 0, resolution = 0, frequency = 0;
    int32_t option9 = 0, value9 = 0;
    int32_t altEnterFullScreen = 1;
    int32_t option11 = 1, option12 = 1, option13 = 1, option14 = 1, option15 = 1;
    int32_t value16 = 0;
    int32_t freezeOnLostFocus = 0;
    int32_t option17 = 0, option18 = 0;
    int32_t instanceRTree = 0;
    int32_t option20 = 1;
    const char* text = nullptr;     // a text of the data file; not used
    int32_t option21 = 0;
    int32_t option22 = 255;
    int32_t option23 = 1;
    int32_t option24 = 0;
    int32_t abortOnError = 0;
    int32_t unsetVariableValue = 0; // unset variables read as 12345678.9
    int32_t option27 = 0;
    // The named constants, as texts.
    std::vector<std::string> constantNames, constantValues;
    int32_t versionMajor = 0, versionMinor = 0;
};

// The defaults before the walk; the options kept across restarts keep the last chunk's values.
GameOptions Option_Defaults(const GameOptions& last);
// Reads the chunk; false (nothing set) for a flag layout of another version or a corrupt body.
bool Option_Load(const ChunkBody& body);
