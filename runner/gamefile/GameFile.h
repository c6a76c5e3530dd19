// The game's data file as the start-up reads it: located (or embedded in the compiled game), mapped whole,
// with "options.ini" and the debug-information file beside it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/gamefile/CompiledGameFill.h"
#include "runner/gamefile/GameFileState.h" // LoadedGameData

// Reads the data file named by the data-file path whole (or takes the compiled game's embedded one) and
// hands it back; the record keeps it until the game data's shut-down step. No name (head-less), no data, or
// data without the "FORM" header or cut short shows "Unable to find game!!: %s" with the reason in brackets
// and ends the process with code 1, or, in a game started by another game, ends that game (pending room
// -100) and answers null. The link record is made first, filled by `game` (null: no compiled code).
const LoadedGameData* RunnerLoadGame(CompiledGameLinkFill game);
// Keeps the chunks of a ".qzdebug" file when its container matches its size; true.
bool DebugInfo_Load(const uint8_t* data, size_t size);
// Forgets the loaded data, the debug information, the open "options.ini" and the link record (shut-down).
void Runner_FreeGameData();
