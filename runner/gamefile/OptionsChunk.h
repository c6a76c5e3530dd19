// The game-options chunk (OPTN): the option flags and values and the game's named constants.
#pragma once
#include "runner/gamefile/GameFileState.h" // GameOptions

// The defaults before the walk; the options kept across restarts keep the last chunk's values.
GameOptions Option_Defaults(const GameOptions& last);
// Reads the chunk; false (nothing set) for a flag layout of another version or a corrupt body.
bool Option_Load(const ChunkBody& body);
