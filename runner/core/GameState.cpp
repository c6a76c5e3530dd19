// Process-wide run state shared by the script core and the runner shell.
#include "runner/core/GameState.h"
#include "runner/core/StackTrace.h"

uint64_t g_EventEpoch = 1; // kept: only grows, so that no older epoch looks current
StackTraceFrame* g_StackTraceHead = nullptr; // kept: held only while code runs

void Builtin_GameEnd() { g_Core.pendingRoom = ROOM_END_GAME; }
