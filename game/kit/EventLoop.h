// An event handler's loop form: one frame linked for the whole range, and for each instance the range's
// step, the event state as a single call of the handler would have it, self and other and the frame's line,
// then the body. The range's own Next takes the first step and every step after a handler that moved the
// event epoch (which a change of the walk's list moves too): it sets the state again, or holds the instance
// for the pass's whole path, and goes on in a walk that copied its rest or a range of one. Every other step
// runs here, from the instance's places that kit_names writes, with the walk's place in registers: the
// next instance in the list's order, its visit word against the pass's limit and its object.
#pragma once
#include <cstdint>

#include "game/kit/Context.h"
#include "game/kit/InstanceLayout.h"
#include "runner/instance/EventRange.h"

namespace kit {

namespace detail {
template <typename T> T InstanceField(const CInstance* instance, uint32_t at)
{
    T value;
    __builtin_memcpy(&value, reinterpret_cast<const char*>(instance) + at, sizeof value);
    return value;
}
} // namespace detail

class LoopScope {
public:
    LoopScope(const char* name, EventRange& range) : saved_(g_Game.context), frame_(name, -1), range_(range) {}
    ~LoopScope() { g_Game.context = saved_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    // Runs body() for each instance of the range, made self and other.
    template <class Body> [[gnu::always_inline]] void Run(Body body)
    {
        using namespace detail;
        WalkPlace& w = *range_.view.walk;
        const uint64_t limit = range_.view.visitLimit;
        const int32_t object = range_.view.objectIndex;
        CInstance* instance = range_.Next();
        if (!instance) return;
        CInstance* other = range_.OtherOf(instance);
        // The walk's place while the loop takes its steps (read again after each of the range's own).
        uint64_t epoch = range_.FastEpoch();
        CInstance* const* order = w.order;
        size_t end = w.end;
        size_t at = w.at;
        for (;;) {
            Enter(instance, other);
            body();
            if (g_EventEpoch != epoch) [[unlikely]] {
                instance = range_.Next();
                if (!instance) return;
                other = range_.OtherOf(instance);
                epoch = range_.FastEpoch();
                order = w.order, end = w.end, at = w.at;
                continue;
            }
            do {
                if (at >= end) {
                    w.at = at;
                    return;
                }
                instance = order[at];
                // The hot group's line (the visit word to the speeds and the first variable cells).
                if (at + kWalkAhead < end)
                    __builtin_prefetch(reinterpret_cast<const char*>(order[at + kWalkAhead]) + kVisitWordAt);
                ++at;
                // The visit rule, one word: neither destroyed nor deactivated, and made before the pass.
            } while (InstanceField<uint64_t>(instance, kVisitWordAt) > limit);
            w.at = at;
            if (InstanceField<int32_t>(instance, kObjectIndexAt) != object) [[unlikely]] {
                range_.view.held = instance;
                return;
            }
            other = instance;
        }
    }

private:
    [[gnu::always_inline]] void Enter(CInstance* self, CInstance* other)
    {
        // Two plain stores, as a single call makes them: the body's first read of self then takes the store's
        // value straight on. The compiler would merge the two into one wide store, from which that read waits
        // longer (measured: the loop form 0.12 ms at 10,000 instances against 0.135).
        asm("" : "+r"(other));
        g_Game.context.self = self;
        g_Game.context.other = other;
        frame_.SetStatement(-1);
    }

    Context saved_;
    StackFrameScope frame_;
    EventRange& range_;
};

} // namespace kit
