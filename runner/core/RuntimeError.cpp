// Runtime errors: format the message, report it through the error display, then end the run.
#include "runner/core/RuntimeError.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessExit.h"

#include <cstdio>


namespace {
// Formats a runtime error into a fixed buffer, hands it to the error display and then ends the
// game or the process; while errors are suppressed it only leaves a flag. The console gathers
// formatted pieces in one string, its variadic form passing through OutputV.
constexpr size_t kMessageSize = 1024;
constexpr size_t kInitialConsoleCapacity = 102400;
constexpr size_t kFormatBufferSize = 16384;
}

void Code_RuntimeError(const char* format, ...)
{
    if (g_Core.runtimeErrors.suppressed) {
        g_Core.runtimeErrors.occurred = true;
        return;
    }
    char message[kMessageSize];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    if (g_Core.runtimeErrors.suppressed) return;

    Error_ReportRuntime(message, true);
    if (g_Process.returnToCallerGame) {
        // Only asks for the end of the game: this call returns, so the caller must cope with going
        // on after an error.
        g_Core.pendingRoom = ROOM_END_GAME;
        return;
    }
    Process_Exit(1);
}

TErrStreamConsole::TErrStreamConsole() : capacity_(kInitialConsoleCapacity) { text_.reserve(capacity_); }

void TErrStreamConsole::OutputV(const char* format, va_list args)
{
    char formatted[kFormatBufferSize];
    int n = vsnprintf(formatted, sizeof formatted, format, args);
    if (n < 0) return;
    // vsnprintf returns the length it wanted, not what it stored: of 20000 characters only 16383
    // are in the buffer.
    size_t added = static_cast<size_t>(n) < sizeof formatted ? static_cast<size_t>(n) : sizeof formatted - 1;
    if (text_.size() + added + 2 >= capacity_) {
        capacity_ += added + 1024;
        text_.reserve(capacity_);
    }
    text_.append(formatted, added);
}

void TErrStreamConsole::Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    OutputV(format, args);
    va_end(args);
}
