// The data file's one state record, `g_GameFile`, and its resets.
//
// The record has a part per lifetime, each put back by one assignment in its own column of the library
// table: the pass's own (`pass`: the general information, the "options.ini" settings, what the code
// pre-pass keeps), the walk's (`walk`: the walk's own chunks, the options, the languages; the load column,
// before every walk) and the loaded file's (`loaded`: the mapped data, the debug information, the open
// "options.ini" and the compiled game's link; the game data's shut-down step). The folders (`paths`) are
// the process's: each pass's end drops the data file's own, a restart into another game the save folder.
//
// The library's other state (tools/filestate/filestate.py lists it), kept outside the record: the compiled
// game's fill, set once by the program before the first pass; the test seams: the chunk loaders
// `g_testLoaders` and the built-in name lookup `g_builtinLookup`.
//
// The record's types are all defined here, so that the record depends on none of the library's modules (the
// general information, the options, the languages, the walk, the loaded file): each module's header
// includes this one for them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/files/MappedFile.h"
#include "runner/formats/IniFile.h"
#include "runner/gamefile/ChunkBody.h"

struct CompiledGameLink;

// ---- the general information (GEN8, or GEN7 and GENL: GeneralInfo.h) ----
constexpr int32_t kDefaultWindowWidth = 800;
constexpr int32_t kDefaultWindowHeight = 480;
constexpr uint32_t kDefaultInfoFlags = 0x2;
constexpr uint32_t kInfoFlagFullScreen = 0x1;
constexpr uint32_t kInfoFlagNoDllBuiltins = 0x1000;
constexpr uint32_t kInfoFlagScriptObjects = 0x8000;
constexpr const char* kDefaultDisplayName = "Made with Ambrel";

struct GeneralInfo {    ChunkBody body;                  // the chunk as read (its text fields point into the data)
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

// ---- the "options.ini" settings (OptionsIni.h) ----
struct IniRunnerSettings {
    bool createTexturesOnDemand = false;
    int32_t vertexBufferMethod = 0;   // 0, 1 or 2
    bool alternateSyncMethod = false; // also "-manualvsync"
    bool orientation[4] = {true, true, true, true}; // landscape, landscape flipped, portrait, portrait flipped
    bool physicsAssertionsReported = false;
    bool trace = false;       // "Trace": this pass's file only, so a next game's file sets its own
    int32_t sleepMargin = -1; // "SleepMargin" when the command line gave none; -1: not given
};
// ---- the game options (OPTN: OptionsChunk.h) ----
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

// ---- the languages (LANG: Language.h) ----
struct LanguageRecord {
    const char* name = nullptr;
    const char* region = nullptr;
    std::vector<const char*> strings; // one per entry name; texts of the data file
};

struct LanguageTable {
    std::vector<const char*> entryNames;
    std::vector<LanguageRecord> languages;
    int32_t current = -1; // -1: no languages
};

// ---- the walk (ChunkDispatch.h) ----
// What the walk keeps of the chunks it reads itself.
struct WalkState {
    std::vector<int32_t> globalInitCodes; // GLOB: code indices
    ChunkBody texturePages;               // TPAG: kept as it is (size 0: none)
    ChunkBody functions;                  // FUNC: read after the walk, once the code and the scripts are in
};

// ---- the loaded file (GameFile.h) ----
struct LoadedGameData {
    MappedFile file;            // the whole data file, when read from disk (mapped, used in place)
    const uint8_t* data = nullptr; // the data the loaders walk (the bytes, or the embedded file)
    size_t size = 0;
    std::string source;         // where it was read from
    std::string optionsIniPath;
    std::string debugInfoPath;
    std::vector<uint8_t> debugInfo; // the ".qzdebug" file's contents
};

// What the debug-information file gives (each body past its first word; size 0: none).
struct DebugInfoTables {
    ChunkBody codeObjects; // DBGI
    ChunkBody scripts;     // SCPT
    ChunkBody instances;   // INST
    int32_t instanceCount = 0;
};


// Deletes the compiled game's link where its type is whole (its header's names clash with the code objects').
struct CompiledGameLinkDelete {
    void operator()(CompiledGameLink* link) const;
};

// What the code pre-pass keeps of the bytecode chunks (each empty when the file has none).
struct CodePrePass {
    bool codePresent = false;
    ChunkBody code;          // CODE: a count and the entry offsets
    int32_t codeCount = 0;
    ChunkBody strings;       // STRG: a count and the string offsets
    int32_t stringCount = 0;
    ChunkBody variables;     // VARI
    int32_t variableWords = 0;
    bool operator==(const CodePrePass&) const = default;
};

// The pass's own: the data file's row of the pass reset assigns it fresh.
struct GameFilePassState {
    GeneralState general;          // the code pre-pass reads it, the walk again
    IniRunnerSettings iniSettings; // each start-up reads the "options.ini" beside its file
    CodePrePass codePrePass;       // read by Code_Load, used by the walk's code chunk
};

// The walk's own: the load column assigns it fresh before every walk (the options kept across restarts
// carried over).
struct GameFileWalkState {
    WalkState chunks;
    GameOptions options;
    LanguageTable languages;
};

// The loaded file: the game data's shut-down step assigns it fresh.
struct GameFileLoaded {
    LoadedGameData data;
    DebugInfoTables debugInfo;
    std::unique_ptr<IniFile> optionsIni;
    std::unique_ptr<CompiledGameLink, CompiledGameLinkDelete> link;
};

// The folders, kept by the process: the end of every pass drops the data file's path, the working folder
// and the cached game folder (Runner_FreeCaptionTexts); a restart into another game sets or drops the save
// folder and the project name.
struct GameFilePaths {
    std::string dataFilePath;     // empty: none
    std::string workingDirectory; // set from the data file by the loader
    std::string gameDirectory;    // cached by Runner_GetGameDirectory; dropped every pass
    std::string saveDirectory;    // cached by Runner_GetSaveDirectory
    std::string saveDirectoryNote; // what Runner_GetSaveDirectory found to tell the player
    std::string projectName;      // the save-folder name of the general information
    unsigned generalFlags = 0;    // the general information's flags word
    std::string firstDataPath;    // the first data path of the process
};

struct GameFileState {
    GameFilePassState pass;
    GameFileWalkState walk;
    GameFileLoaded loaded;
    GameFilePaths paths;
};
extern GameFileState g_GameFile;

// The pass reset: `g_GameFile.pass` assigned fresh, and the running game's facts it gives published again.
void GameFile_ResetPass();
