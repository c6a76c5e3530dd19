// The game's run (code pre-pass, chunk walk, graphics start, prepare steps, main loop, game end); each is
// one call of the start-up or the restart loop. The graphics and prepare steps are stand-ins.
#pragma once
#include <cstdint>

#include "runner/shell/gamefile/ChunkBody.h"
#include "runner/shell/ShellState.h" // CodePrePass: what the pre-pass keeps, in `g_Shell.pass.codePrePass`
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/shell/ShellState.h"

// The pre-pass over the loaded data: the general information and the built-in registration.
void Code_Load();
// Graphics start-up; false stops the start-up proper.
bool Runner_InitGraphics();
// The chunk walk over the loaded data; the compiled game's functions are bound to the code objects first.
bool LoadGameData();
// The prepare steps after the walk.
bool Runner_PrepareAssets();
// Run_Start, MainLoop_Iteration and Game_End are the main loop's (loop/MainLoop.h, loop/RoomLifecycle.h).
