// Console: formats log lines and fans them out to standard output, the output file and a listener.
#include "runner/core/Console.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::mutex g_consoleLock;
FILE* g_outputFile = nullptr;
ConsoleListener g_listener = nullptr;
void* g_listenerUser = nullptr;
}

void Console_OutputV(const char* format, va_list args)
{
    char small[1024];
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return;
    std::string big;
    const char* text = small;
    if (static_cast<size_t>(n) >= sizeof small) {
        big.resize(static_cast<size_t>(n) + 1);
        vsnprintf(big.data(), big.size(), format, args);
        text = big.c_str();
    }
    std::lock_guard<std::mutex> lock(g_consoleLock);
    fputs(text, stdout);
    fflush(stdout);
    if (g_outputFile) {
        fputs(text, g_outputFile);
        fflush(g_outputFile);
    }
    if (g_listener) g_listener(text, g_listenerUser);
}

void Console_Output(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Console_OutputV(format, args);
    va_end(args);
}

bool Console_SetOutputFile(const char* path)
{
    std::lock_guard<std::mutex> lock(g_consoleLock);
    if (g_outputFile) fclose(g_outputFile);
    g_outputFile = nullptr;
    if (!path) return true;
    g_outputFile = fopen(path, "a");
    return g_outputFile != nullptr;
}

void Console_SetListener(ConsoleListener listener, void* user)
{
    std::lock_guard<std::mutex> lock(g_consoleLock);
    g_listener = listener;
    g_listenerUser = user;
}
