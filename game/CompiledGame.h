// The game's compiled code as the runner links it: the link record's fill, which the program hands the runner.
#pragma once
#include "runner/gamefile/CompiledGameLink.h"

// Fills the link record: functions, name tables, slot counts, call-stack head.
void Game_FillLink(CompiledGameLink* link);
