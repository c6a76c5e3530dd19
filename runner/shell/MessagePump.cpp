// The quit request, and the process-level start and stop of the window system (the pump is core's,
// core/MessagePump.h).
#include "runner/shell/MessagePump.h"

#include "runner/input/Input.h"
#include "runner/core/ProcessState.h"

void Runner_PostQuit() { g_Process.run.quitPosted = true; }

void Runner_InitCommonControls() { IO_ClearLivePointers(); }

void Runner_ShutdownGdiplus() {}
