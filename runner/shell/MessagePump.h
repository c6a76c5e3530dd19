// The quit request and the process-level start and stop of the window system; the message pump itself is
// core's (core/MessagePump.h), which every wait spins through.
#pragma once
#include "runner/core/MessagePump.h"

// Asks the main loop to end at the next pump.
void Runner_PostQuit();
// Start-up of the window system's shared parts; clears the live pointer-state records.
void Runner_InitCommonControls();
// The last shut-down step.
void Runner_ShutdownGdiplus();
