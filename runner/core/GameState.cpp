// Process-wide run state shared by the script core and the runner shell.
#include "runner/core/GameState.h"
#include "runner/core/StackTrace.h"

int32_t g_PendingRoom = ROOM_NONE;
bool g_ReturnToCallerGame = false;
StackTraceFrame* g_StackTraceHead = nullptr;

void Builtin_GameEnd() { g_PendingRoom = ROOM_END_GAME; }
