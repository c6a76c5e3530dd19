// Process-wide run state that the script core reads and the runner shell drives.
#pragma once
#include <cstdint>

#include "runner/core/CoreState.h"
#include "runner/core/EventEpoch.h"
#include "runner/core/ProcessState.h"

// Pending room change: -1 none, a room index, or one of the codes below.
constexpr int32_t ROOM_NONE = -1;
constexpr int32_t ROOM_END_GAME = -100;
constexpr int32_t ROOM_RESTART_GAME = -200;
constexpr int32_t ROOM_LOAD_GAME = -300;
constexpr int32_t ROOM_ABORT_GAME = -400;

// The pending room change itself is `g_Core.pendingRoom` (CoreState.h).

// Ends the running game at the next room change (the game_end built-in).
void Builtin_GameEnd();
