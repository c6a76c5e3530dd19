// Runtime errors of game code: the reporters, the suppression state and the text console they build into.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

#include "runner/core/CoreState.h"
#include "runner/core/EventEpoch.h"

// Reports a fatal runtime error and ends the process with code 1; in a game started by another game
// that waits for its return, ends that game instead and returns. Also returns while errors are suppressed.
void Code_RuntimeError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Error suppression and the flag a suppressed error sets: `g_Core.runtimeErrors` (CoreState.h).

// The console interface: destructor, a query answered by derived consoles, printf-style output.
struct tagIConsole {
    virtual ~tagIConsole() = default;
    virtual bool Query() = 0;
    virtual void Output(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
};

// A console whose output is appended to a text it owns (the error report is built in one).
class TErrStreamConsole final : public tagIConsole {
public:
    TErrStreamConsole();
    bool Query() override { return true; }
    void Output(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void OutputV(const char* format, va_list args);
    const char* Text() const { return text_.c_str(); }
    size_t Length() const { return text_.size(); }
    size_t Capacity() const { return capacity_; }

private:
    std::string text_;
    size_t capacity_;
};
