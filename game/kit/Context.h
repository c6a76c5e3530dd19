// The running game function's self and other, and the frame it links into the script call stack.
#pragma once
#include <cstdint>

#include "game/kit/GameCodeState.h"
#include "runner/core/StackTrace.h"

class CInstance;

namespace kit {

// Marks the statement about to run in the innermost frame (its source line), for the error report.
inline void AtLine(int32_t line)
{
    if (g_StackTraceHead) g_StackTraceHead->statement = line;
}

// One call of a game function: links its frame under its table name and makes its self and other
// current; both are undone at every exit.
class FunctionScope {
public:
    FunctionScope(const char* name, CInstance* self, CInstance* other)
        : saved_(g_Game.context), frame_(name, -1)
    {
        g_Game.context = Context{self, other};
    }
    ~FunctionScope() { g_Game.context = saved_; }
    FunctionScope(const FunctionScope&) = delete;
    FunctionScope& operator=(const FunctionScope&) = delete;

private:
    Context saved_;
    StackFrameScope frame_;
};

} // namespace kit
