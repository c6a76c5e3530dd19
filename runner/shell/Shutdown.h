// End of a pass: the end-of-run tidy-up and the shut-down of every subsystem, in their fixed order.
#pragma once

// Ends the input, stops the older sound layer's hardware, writes the profiler report when asked.
void Runner_Finish();
// Frees every subsystem: the library table's shut-down steps (LibraryTable.h), by their places.
void Runner_Shutdown();
// The same but the last steps, the device, the window and the window system: for a display that is gone.
void Runner_ShutdownWithoutWindowSystem();
