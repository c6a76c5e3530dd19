// Process entry and the restart loop: every pass starts the runner, runs one game and shuts down again.
#pragma once
#include <string>
#include <vector>

#include "runner/gamefile/CompiledGameFill.h"

// The whole life of the process over its arguments (the program path first), with the compiled game's fill of
// its link record (null: a runner without compiled code); returns the exit code.
int Runner_Main(int argc, char** argv, CompiledGameLinkFill game);
// Runs passes of the restart loop over g_Process.run.arguments until one does not ask for another, each loading
// the compiled game `game` fills in; returns 0, or 1 when the last pass could not load or prepare its game.
int Runner_RunPasses(CompiledGameLinkFill game);
// One pass: probe, parse, start-up, main loop, shut-down, and the next pass's command line.
void Runner_RunPass(CompiledGameLinkFill game);
// Prepares the next pass: the game another game asked to run, else the game named by "-exit", else none.
void Runner_BuildRestartCommandLine();
// (The restarted state as a game reads it, Runner_Restarted, is the process record's: core/ProcessState.h.)
