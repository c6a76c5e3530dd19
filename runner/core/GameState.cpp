// Process-wide run state shared by the script core and the runner shell.
#include "runner/core/GameState.h"
#include "runner/core/StackTrace.h"

EpochWord<int32_t> g_PendingRoom = ROOM_NONE; // state: the shell's row
uint64_t g_EventEpoch = 1; // kept: only grows, so that no older epoch looks current
StackTraceFrame* g_StackTraceHead = nullptr; // kept: held only while code runs

void Builtin_GameEnd() { g_PendingRoom = ROOM_END_GAME; }
