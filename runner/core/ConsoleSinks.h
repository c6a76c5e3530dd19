// Where the consoles' lines go: the terminal, the consoles' files and the listeners. The process keeps it
// (`g_Process.consoleSinks`): a restart keeps its files, head-less mode and listeners.
#pragma once
#include "runner/core/Console.h"

#include <mutex>
#include <string>

struct ConsoleSinks {
    std::mutex lock; // worker threads log too; the lock keeps their lines whole
    std::string debugFile;
    std::string outputFile;
    bool headless = false;
    ConsoleListener listener = nullptr;     // the test seam's
    ConsoleListener linkListener = nullptr; // the debugger link's, which the wiring step sets
    void* listenerUser = nullptr;
};
