// Process-wide run state shared by the script core and the runner shell.
#include "runner/core/GameState.h"
#include "runner/core/StackTrace.h"

int32_t g_PendingRoom = ROOM_NONE; // state: the shell's row
bool g_ReturnToCallerGame = false; // kept: the restart loop decides it from the way the last game ended
StackTraceFrame* g_StackTraceHead = nullptr; // kept: held only while code runs

void Builtin_GameEnd() { g_PendingRoom = ROOM_END_GAME; }
