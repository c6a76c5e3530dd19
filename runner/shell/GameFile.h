// The game's data file as the start-up reads it: located, read whole, checked for its "FORM" header.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LoadedGameData {
    std::vector<uint8_t> bytes; // the whole data file
    std::string source;         // where it was read from
    std::string firstDataPath;  // the first data path of the process (kept across passes)
};
extern LoadedGameData g_GameData;

// Reads the data file named by the data-file path whole. No name (head-less), no data, or data without
// the "FORM" header shows "Unable to find game!!: %s" and ends the process with code 1, or, in a game
// started by another game, ends that game (pending room -100) and returns false.
bool RunnerLoadGame();
// Forgets the loaded data (shut-down).
void Runner_FreeGameData();
