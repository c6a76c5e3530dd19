// Console: the two log consoles (the runner's debug log and the game's output) every log line takes.
#pragma once
#include <cstdarg>

#include "runner/core/RuntimeError.h"

// A log console: formats a line into 4,096 bytes (longer lines are cut), prints it on standard output
// (standard error in head-less runs), appends it to its file when one is set and hands it to the listener.
class TConsole final : public tagIConsole {
public:
    explicit TConsole(int debug) : debug_(debug) {}
    bool Query() override { return true; }
    void Output(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void OutputV(const char* format, va_list args);

private:
    int debug_; // 1: the debug console ("-debugoutput"); 0: the output console ("-output")
};

// The process keeps both (`g_Process.debugConsole`, `g_Process.outputConsole`): the runner's own log
// (start-up steps, loading, warnings), and the game's messages and the error lines.

constexpr int kConsoleLineLimit = 4096;

// printf-style line on the debug console; text is written as given (callers add their own line ends).
void Console_Output(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style line on the output console.
void Console_GameOutput(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Every later line of the debug console ("-debugoutput") or of the output console ("-output") is also
// appended to the file, which is opened, written and closed per line; null or empty stops it.
void Console_SetDebugOutputFile(const char* path);
void Console_SetGameOutputFile(const char* path);
// Both files at once; true when the file can be opened for appending (or path is null).
bool Console_SetOutputFile(const char* path);

// Head-less runs keep standard output clean: console lines go to standard error instead.
void Console_SetHeadless(bool headless);

// Test seam: receives every console line after it is formatted; null removes it.
using ConsoleListener = void (*)(const char* text, void* user);
void Console_SetListenerTestSeam(ConsoleListener listener, void* user);
