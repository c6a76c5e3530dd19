// The room and game control built-ins: room changes, ending and restarting the game, saved games, the
// transition stubs and sleep. Each change only records the pending room code that the main loop acts on
// at the end of the frame.
#pragma once

void InitGameControlFunctions();
