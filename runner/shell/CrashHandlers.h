// Crash handlers of head-less runs: a crash prints one line and ends the process with code 1.
#pragma once

// Installs the handlers for the fault signals (segmentation and bus faults, illegal instructions,
// arithmetic faults, and aborts, which is where failed run-time checks end); installing twice is harmless.
void Runner_InstallCrashHandlers();
// What a crash prints on standard output.
constexpr const char* kCrashLine = "Exception detected during the unit tests!\n";
