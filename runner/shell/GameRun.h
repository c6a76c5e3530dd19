// Stand-ins of the game's run (code pre-pass, chunk walk, graphics start, prepare steps, main loop, game
// end) until the loaders and the main loop exist; each is one call of the start-up or the restart loop.
#pragma once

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
