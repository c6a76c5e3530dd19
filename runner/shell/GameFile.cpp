// The game's data file: read whole into memory for the loaders.
#include "runner/shell/GameFile.h"

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"
#include "runner/shell/Options.h"
#include "runner/shell/RunnerState.h"

#include <cstdio>
#include <cstring>

LoadedGameData g_GameData;

namespace {
// Whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes->clear();
    uint8_t block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, file)) > 0) bytes->insert(bytes->end(), block, block + n);
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// "FORM" in either byte order.
bool HasFormHeader(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= 4 && (memcmp(bytes.data(), "FORM", 4) == 0 || memcmp(bytes.data(), "MROF", 4) == 0);
}

// The end of a game whose data cannot be found: the process, or only the game when another game waits.
bool GameNotFound()
{
    if (ReturnToCallerGame) {
        PendingRoom = ROOM_END_GAME;
        return false;
    }
    Process_Exit(1);
}
}

bool RunnerLoadGame()
{
    const std::string& path = g_Runner.dataFilePath;
    Console_Output("RunnerLoadGame: %s\n", path.empty() ? "(null)" : path.c_str());
    // No open-file dialog exists yet: a run without a data file ends as a head-less one does.
    if (path.empty()) return GameNotFound();
    g_GameData.source = path;
    Console_Output("RunnerLoadGame() - %s\n", path.c_str());
    g_Runner.workingDirectory = path.substr(0, path.find_last_of('/') + 1);

    Console_Output("Reading File %s\n", path.c_str());
    bool read = ReadWholeFile(path, &g_GameData.bytes);
    if (read) Console_Output("Loaded File %s(%d)\n", path.c_str(), static_cast<int>(g_GameData.bytes.size()));
    else Console_Output("FAILED to load File %s\n", path.c_str());

    if (read && HasFormHeader(g_GameData.bytes)) {
        Console_Output("IFF wad found\n");
    } else {
        g_GameData.bytes.clear();
        char text[4200];
        snprintf(text, sizeof text, "Unable to find game!!: %s", path.c_str());
        Error_MessageBox(text);
        return GameNotFound();
    }
    if (g_GameData.firstDataPath.empty()) g_GameData.firstDataPath = path;
    return true;
}

void Runner_FreeGameData()
{
    g_GameData.bytes.clear();
    g_GameData.bytes.shrink_to_fit();
    g_GameData.source.clear();
}
