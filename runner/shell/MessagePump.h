// The message pump and the quit request, and the process-level start and stop of the window system.
#pragma once

// Handles every pending message; a quit request ends the pump and clears the run flag.
void Runner_PumpMessages();
// Asks the main loop to end at the next pump.
void Runner_PostQuit();
// Start-up of the window system's shared parts; clears the live pointer-state records.
void Runner_InitCommonControls();
// The last shut-down step.
void Runner_ShutdownGdiplus();
