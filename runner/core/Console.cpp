// Console: formats log lines and fans them out to the terminal, the console's file and a listener.
#include "runner/core/Console.h"
#include "runner/core/ConsoleLink.h"
#include "runner/core/ProcessState.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {
// State shared by both consoles. The setters and OutputV hold its lock while they touch it, except
// that OutputV formats into its own stack buffer before locking.
ConsoleSinks& Sinks() { return g_Process.consoleSinks; }

void AppendToFile(const std::string& path, const char* text)
{
    // An empty path is the off state that the setters store for null.
    if (path.empty()) return;
    if (FILE* file = fopen(path.c_str(), "a")) {
        fputs(text, file);
        fclose(file);
    }
}
}

void TConsole::OutputV(const char* format, va_list args)
{
    if (!format) return;
    char line[kConsoleLineLimit];
    // A formatting error drops the line. A 5,000-character line keeps its first 4,095 characters
    // plus the terminator.
    if (vsnprintf(line, sizeof line, format, args) < 0) return;
    // Held until the listeners return, so a listener must not log or call a setter here:
    // std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(Sinks().lock);
    FILE* terminal = Sinks().headless ? stderr : stdout;
    fputs(line, terminal);
    fflush(terminal);
    AppendToFile(debug_ ? Sinks().debugFile : Sinks().outputFile, line);
    if (Sinks().listener) Sinks().listener(line, Sinks().listenerUser);
    if (Sinks().linkListener) Sinks().linkListener(line, nullptr);
}

void TConsole::Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    OutputV(format, args);
    va_end(args);
}

void Console_Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_Process.debugConsole.OutputV(format, args);
    va_end(args);
}

void Console_GameOutput(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_Process.outputConsole.OutputV(format, args);
    va_end(args);
}

void Console_SetDebugOutputFile(const char* path)
{
    std::lock_guard<std::mutex> lock(Sinks().lock);
    Sinks().debugFile = path ? path : "";
}

void Console_SetGameOutputFile(const char* path)
{
    std::lock_guard<std::mutex> lock(Sinks().lock);
    Sinks().outputFile = path ? path : "";
}

bool Console_SetOutputFile(const char* path)
{
    // Each setter takes the lock itself, so it must not be held here.
    Console_SetDebugOutputFile(path);
    Console_SetGameOutputFile(path);
    if (!path || !*path) return true;
    // Only a probe: append mode creates a missing file and keeps existing content. On failure both
    // paths stay set, and each later line tries to open the file again.
    FILE* file = fopen(path, "a");
    if (!file) return false;
    fclose(file);
    return true;
}

void Console_SetHeadless(bool headless)
{
    std::lock_guard<std::mutex> lock(Sinks().lock);
    Sinks().headless = headless;
}

void Console_SetListener(ConsoleListener listener)
{
    std::lock_guard<std::mutex> lock(Sinks().lock);
    Sinks().linkListener = listener;
}

void Console_SetListenerTestSeam(ConsoleListener listener, void* user)
{
    std::lock_guard<std::mutex> lock(Sinks().lock);
    // Changed together with its user pointer under one lock, so no line pairs a listener with
    // another's pointer.
    Sinks().listener = listener;
    Sinks().listenerUser = user;
}
