// The game's load in the start-up, one pass down: the data file loads (RunnerLoadGame, gamefile/GameFile.h)
// and hands back its data; the code pre-pass reads it (Code_Load, gamefile/CodePrePass.h) with the shell's
// built-in registration given; the graphics start (shell/draw/GraphicsStartUp.h) comes between; then the
// walk below takes the data. The prepare steps are the data file's (runner/gamefile/PrepareAssets.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/gamefile/GameFileState.h" // LoadedGameData

// Graphics start-up; false stops the start-up proper.
bool Runner_InitGraphics();
// Empties the last file's tables (the library table's load column), then walks the chunks into them
// (Chunk_ProcessAll). False when the walk fails.
bool Runner_ProcessChunks(const uint8_t* data, size_t size);
// The chunk walk over the loaded data; the compiled game's functions are bound to the code objects first.
bool LoadGameData(const LoadedGameData& data);
