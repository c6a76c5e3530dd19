// Script call stack: each compiled function links a frame while it runs, for error reports.
#pragma once
#include <cstdint>

struct StackTraceFrame {
    StackTraceFrame* previous;
    const char* name;   // the function's name in the compiled-function table
    int32_t statement;  // current statement number; -1 when the function keeps none
};

// Head of the chain (the innermost running function); the compiled-game link hands its address to the loader.
extern StackTraceFrame* g_StackTraceHead;

// Links a frame for the lifetime of a compiled function's call and unlinks it at every exit.
class StackFrameScope {
public:
    explicit StackFrameScope(const char* name, int32_t statement = 0)
        : frame_{g_StackTraceHead, name, statement}
    {
        g_StackTraceHead = &frame_;
    }
    ~StackFrameScope() { g_StackTraceHead = frame_.previous; }
    StackFrameScope(const StackFrameScope&) = delete;
    StackFrameScope& operator=(const StackFrameScope&) = delete;

    void SetStatement(int32_t statement) { frame_.statement = statement; }
    StackTraceFrame& Frame() { return frame_; }

private:
    StackTraceFrame frame_;
};
