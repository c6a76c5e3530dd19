// The game's load (code pre-pass, chunk walk, graphics start, prepare steps); each is one call of the
// start-up. The graphics start is the draw folder's (shell/draw/GraphicsStartUp.h).
#pragma once
#include <cstdint>

#include "runner/shell/gamefile/ChunkBody.h"
#include "runner/shell/ShellState.h" // CodePrePass: what the pre-pass keeps, in `g_Shell.pass.codePrePass`

// The pre-pass over the loaded data: the general information and the built-in registration.
void Code_Load();
// Graphics start-up; false stops the start-up proper.
bool Runner_InitGraphics();
// The chunk walk over the loaded data; the compiled game's functions are bound to the code objects first.
bool LoadGameData();
// The prepare steps after the walk.
bool Runner_PrepareAssets();
