// Collects the debug console's lines while a test runs.
#pragma once
#include <string>

#include "runner/core/Console.h"

// Appends each console text to one string from construction to destruction. The listener is given
// the address of log_, so the object must stay where it was built.
class LogCapture {
public:
    LogCapture() { Console_SetListenerTestSeam([](const char* text, void* user) { static_cast<std::string*>(user)->append(text); }, &log_); }
    ~LogCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
    const std::string& text() const { return log_; }
    bool has(const std::string& line) const { return log_.find(line) != std::string::npos; }

private:
    std::string log_;
};
