// The game's compiled code as the runner links it: the link record's fill and its installation.
#pragma once
#include "runner/gamefile/CompiledGameLink.h"

// Fills the link record: functions, name tables, slot counts, call-stack head.
void Game_FillLink(CompiledGameLink* link);
// Hands the game's link record to the runner (before the first pass of the restart loop).
void Game_InstallCompiledCode();
