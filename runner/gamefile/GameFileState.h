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
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runner/gamefile/ChunkBody.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GameFile.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/gamefile/Language.h"
#include "runner/gamefile/OptionsChunk.h"
#include "runner/gamefile/OptionsIni.h"

struct CompiledGameLink;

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
