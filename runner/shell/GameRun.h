// The game's run (code pre-pass, chunk walk, graphics start, prepare steps, main loop, game end); each is
// one call of the start-up or the restart loop. The graphics, prepare and loop steps are stand-ins.
#pragma once
#include <cstdint>

#include "runner/shell/ChunkBody.h"

// What the code pre-pass keeps of the bytecode chunks (each empty when the file has none).
struct CodePrePass {
    bool codePresent = false;
    ChunkBody code;          // CODE: a count and the entry offsets
    int32_t codeCount = 0;
    ChunkBody strings;       // STRG: a count and the string offsets
    int32_t stringCount = 0;
    ChunkBody variables;     // VARI
    int32_t variableWords = 0;
};
extern CodePrePass g_CodePrePass;

// The pre-pass over the loaded data: the general information and the built-in registration.
void Code_Load();
// Graphics start-up; false stops the start-up proper.
bool Runner_InitGraphics();
// The chunk walk over the loaded data.
bool LoadGameData();
// The prepare steps after the walk.
bool Runner_PrepareAssets();
// Starts the game (its first room) and sets the run flag.
void Run_Start();
// One frame of the main loop.
void MainLoop_Iteration();
// The game-end events, once the loop has ended.
void Game_End();

// Replaces the frame that the main loop runs (null: the stand-in, which ends the run: no rooms exist yet).
using MainLoopIterationFunction = void (*)();
void Runner_SetMainLoopIteration(MainLoopIterationFunction iteration);
