// The runner's thin process layer, over POSIX: starting programs and the thread's sleep (the out-of-memory
// end is core's, core/FailedAllocation.h; the workers' threads and locks are std::thread and std::mutex).
// The file and folder part is runner/files/FileSystem.h.
#pragma once
#include <string>

// Starts the program with its parameters (split at white space, double quotes group), in the folder
// (none: the current one). No shell ever sees the text. With wait, returns when the program ended,
// pumping the window messages meanwhile. False when nothing could be started.
bool Process_Run(const char* program, const char* parameters, const char* folder, bool wait);
// Opens a file or address with the desktop's handler ("xdg-open"), parameters ignored.
bool Shell_Open(const char* file, const char* parameters, const char* folder);

void Thread_Sleep(int milliseconds);
