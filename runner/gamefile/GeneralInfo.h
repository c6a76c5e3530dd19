// The general-information chunk (GEN8, or GEN7 and GENL of older files): the game's names, ids, window
// size, flags, versions, room order and game speed, read early by the code pre-pass and again by the walk.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/gamefile/ChunkBody.h"

constexpr int32_t kDefaultWindowWidth = 800;
constexpr int32_t kDefaultWindowHeight = 480;
constexpr uint32_t kDefaultInfoFlags = 0x2;
constexpr uint32_t kInfoFlagFullScreen = 0x1;
constexpr uint32_t kInfoFlagNoDllBuiltins = 0x1000;
constexpr uint32_t kInfoFlagScriptObjects = 0x8000;
constexpr const char* kDefaultDisplayName = "Made with Ambrel";

struct GeneralInfo {
    ChunkBody body;                  // the chunk as read (its text fields point into the data)
    uint8_t buildFlags = 0;          // bit 0 set: not a debug build
    uint8_t formatVersion = 0;
    const char* gameName = nullptr;
    const char* configName = nullptr;
    int32_t lastInstanceId = 0;
    int32_t lastTileId = 0;
    int32_t gameId = 0;
    uint32_t identifier[4] = {};
    const char* projectName = nullptr;
    int32_t frameClockSwitch = 0;    // 2 or more: frame-clock pacing, cameras at load, layer animation
    int32_t windowWidth = kDefaultWindowWidth;
    int32_t windowHeight = kDefaultWindowHeight;
    uint32_t infoFlags = kDefaultInfoFlags;
    const char* displayName = kDefaultDisplayName;
    int64_t keptValue = 0;           // version 11 and later; not used
    uint64_t featureMask = ~uint64_t(0);
    int32_t steamAppId = 0;
    std::vector<int32_t> roomOrder;
    float gameSpeed = 0;             // frames per second; read only with the frame clock (version 14 and later)
    bool gameSpeedRead = false;
};

// What the loader keeps of the general information for the whole run.
struct GeneralState {
    GeneralInfo info;
    bool newBytecode = false; // format version 15 or later
    int32_t formatLevel = 0;  // 800 for GEN8, 700 for GEN7 and GENL
    bool debugMode() const { return (info.buildFlags & 1) == 0; }
};

// Reads every field the body's format version has into `info`; false when a field the version asks for
// lies outside the body, or a text offset outside the file.
bool GeneralInfo_Parse(const ChunkBody& body, GeneralInfo* info);

// The pre-pass's reading (before the window exists): names, ids, window size and flags, the frame-clock
// switch, the bytecode flag; sets the save-folder name. False for a corrupt chunk.
bool GeneralInfo_ReadEarly(const ChunkBody& body, int32_t formatLevel);

// The walk's loader of GEN8; GEN7 and GENL set the format level 700 first.
bool Runner_LoadGEN8(const ChunkBody& body);
bool Runner_LoadGEN7(const ChunkBody& body);

// Back to a file with no general information.
void GeneralInfo_Reset();
// The facts lower libraries read of the general information, given to core's record (RunningGame.h).
void GeneralInfo_Publish();
