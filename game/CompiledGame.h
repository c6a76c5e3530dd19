// The game's compiled code as the runner links it: the function table and the link record's fill.
#pragma once

// Hands the game's link record to the runner (before the first pass of the restart loop).
void Game_InstallCompiledCode();
