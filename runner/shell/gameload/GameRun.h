// The game's load (code pre-pass, chunk walk, graphics start); each is one call of the start-up. The
// graphics start is the draw folder's (shell/draw/GraphicsStartUp.h), the prepare steps the data file's
// (runner/gamefile/PrepareAssets.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/gamefile/ChunkBody.h"
#include "runner/gamefile/GameFileState.h" // CodePrePass: what the pre-pass keeps, in `g_GameFile.pass.codePrePass`

// The pre-pass over the loaded data: the general information and the built-in registration.
void Code_Load();
// Graphics start-up; false stops the start-up proper.
bool Runner_InitGraphics();
// Empties the last file's tables (the library table's load column), then walks the chunks into them
// (Chunk_ProcessAll). False when the walk fails.
bool Runner_ProcessChunks(const uint8_t* data, size_t size);
// The chunk walk over the loaded data; the compiled game's functions are bound to the code objects first.
bool LoadGameData();
