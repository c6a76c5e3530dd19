// The game's data file as the start-up reads it: located (or embedded in the compiled game), mapped whole,
// with "options.ini" and the debug-information file beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/files/MappedFile.h"
#include "runner/gamefile/ChunkBody.h"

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

// Reads the data file named by the data-file path whole (or takes the compiled game's embedded one).
// No name (head-less), no data, or data without the "FORM" header or cut short shows "Unable to find
// game!!: %s" with the reason in brackets and ends the process with code 1, or, in a game started by
// another game, ends that game (pending room -100) and returns false.
bool RunnerLoadGame();
// Keeps the chunks of a ".qzdebug" file when its container matches its size; true.
bool DebugInfo_Load(const uint8_t* data, size_t size);
// Forgets the loaded data, the debug information, the open "options.ini" and the link record (shut-down).
void Runner_FreeGameData();
