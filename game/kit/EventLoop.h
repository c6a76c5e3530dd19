// An event handler's loop form: one frame linked for the whole range, self and other made current and the
// frame's line cleared for each instance, as each call of the handler's single form would have them.
#pragma once
#include "game/kit/Context.h"
#include "runner/instance/EventRange.h"

namespace kit {

class LoopScope {
public:
    explicit LoopScope(const char* name) : saved_(g_Context), frame_(name, -1) {}
    ~LoopScope() { g_Context = saved_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    void Enter(CInstance* self)
    {
        g_Context = Context{self, self};
        frame_.SetStatement(-1);
    }

private:
    Context saved_;
    StackFrameScope frame_;
};

} // namespace kit
