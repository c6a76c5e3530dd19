// Start-up of one pass: the subsystems in their order, then the start-up proper that loads and starts the game.
#pragma once

#include "runner/gamefile/CompiledGameFill.h"

struct LoadedGameData;

// Starts the subsystems, one step each, in order; true (a failing step would end the process's passes).
bool Runner_InitSubsystems();
// The start-up proper: banner, main-thread mark, game file (with the compiled game `game` fills in), window,
// graphics, input, then PrepareGame.
void Runner_StartUp(CompiledGameLinkFill game);
// Seeds the C random generator, walks the data the load found, prepares the assets and starts the run; false
// on failure (also when there is no data).
bool PrepareGame(const LoadedGameData* data);
// The banner's three lines.
extern const char* const kRunnerBanner;
