// Console: formats log lines and fans them out to the terminal, the console's file and a listener.
#include "runner/core/Console.h"
#include "runner/core/ConsoleLink.h"

#include <cstdio>
#include <mutex>
#include <string>

TConsole g_DebugConsole(1); // kept: the process's console
TConsole g_OutputConsole(0); // kept: the process's console

namespace {
// The consoles' one state, the process's (a restart keeps its files, head-less mode and listeners).
struct ConsoleState {
    std::mutex lock; // worker threads log too; the lock keeps their lines whole
    std::string debugFile;
    std::string outputFile;
    bool headless = false;
    ConsoleListener listener = nullptr; // the test seam's
    ConsoleListener linkListener = nullptr; // the debugger link's, which the wiring step sets
    void* listenerUser = nullptr;
};
ConsoleState g_console; // kept: the process's console files and head-less mode

void AppendToFile(const std::string& path, const char* text)
{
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
    if (vsnprintf(line, sizeof line, format, args) < 0) return;
    std::lock_guard<std::mutex> lock(g_console.lock);
    FILE* terminal = g_console.headless ? stderr : stdout;
    fputs(line, terminal);
    fflush(terminal);
    AppendToFile(debug_ ? g_console.debugFile : g_console.outputFile, line);
    if (g_console.listener) g_console.listener(line, g_console.listenerUser);
    if (g_console.linkListener) g_console.linkListener(line, nullptr);
}

void TConsole::Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    OutputV(format, args);
    va_end(args);
}

void Console_OutputV(const char* format, va_list args) { g_DebugConsole.OutputV(format, args); }

void Console_Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_DebugConsole.OutputV(format, args);
    va_end(args);
}

void Console_GameOutput(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_OutputConsole.OutputV(format, args);
    va_end(args);
}

void Console_SetDebugOutputFile(const char* path)
{
    std::lock_guard<std::mutex> lock(g_console.lock);
    g_console.debugFile = path ? path : "";
}

void Console_SetGameOutputFile(const char* path)
{
    std::lock_guard<std::mutex> lock(g_console.lock);
    g_console.outputFile = path ? path : "";
}

bool Console_SetOutputFile(const char* path)
{
    Console_SetDebugOutputFile(path);
    Console_SetGameOutputFile(path);
    if (!path || !*path) return true;
    FILE* file = fopen(path, "a");
    if (!file) return false;
    fclose(file);
    return true;
}

void Console_SetHeadless(bool headless)
{
    std::lock_guard<std::mutex> lock(g_console.lock);
    g_console.headless = headless;
}

void Console_SetListener(ConsoleListener listener)
{
    std::lock_guard<std::mutex> lock(g_console.lock);
    g_console.linkListener = listener;
}

void Console_SetListenerTestSeam(ConsoleListener listener, void* user)
{
    std::lock_guard<std::mutex> lock(g_console.lock);
    g_console.listener = listener;
    g_console.listenerUser = user;
}
