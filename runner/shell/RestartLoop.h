// Process entry and the restart loop: every pass starts the runner, runs one game and shuts down again.
#pragma once
#include <string>
#include <vector>

// The whole life of the process over its arguments (the program path first); returns the exit code.
int Runner_Main(int argc, char** argv);
// Runs passes of the restart loop over g_Process.run.arguments until one does not ask for another; returns 0, or 1
// when the last pass could not load or prepare its game.
int Runner_RunPasses();
// One pass: probe, parse, start-up, main loop, shut-down, and the next pass's command line.
void Runner_RunPass();
// Prepares the next pass: the game another game asked to run, else the game named by "-exit", else none.
void Runner_BuildRestartCommandLine();
// (The restarted state as a game reads it, Runner_Restarted, is the process record's: core/ProcessState.h.)
