// An event handler's loop form: one frame linked for the whole range; for each instance the range's step
// (the walk's next instance, the visit rule), the event state as a single call of the handler would have
// it (set for the first instance and again only after a handler that moved the event epoch, when the
// range must also ask whether it may go on), then self and other and the frame's line. The step runs here, in the
// loop form's own loop, from the instance's places that kit_names writes; a walk that a change of the list
// made copy its rest, and a range of one (the handler's single call), go on through the range's Next.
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
    LoopScope(const char* name, EventRange& range)
        : saved_(g_Context), frame_(name, -1), range_(range), view_(range.view), walk_(*range.view.walk)
    {
    }
    ~LoopScope() { g_Context = saved_; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

    // The next instance, as EventRange::Next gives it, made self and other.
    [[gnu::always_inline]] CInstance* Next()
    {
        if (walk_.copied) [[unlikely]] {
            if (!range_.IsOne()) return NextOutOfLine();
            CInstance* one = range_.Next();
            if (one) Enter(one, range_.OtherOf(one));
            return one;
        }
        CInstance* instance = Step();
        if (instance) Enter(instance, instance);
        return instance;
    }

private:
    [[gnu::noinline]] CInstance* NextOutOfLine()
    {
        CInstance* instance = range_.Next();
        if (instance) Enter(instance, range_.OtherOf(instance));
        return instance;
    }

    [[gnu::always_inline]] void Enter(CInstance* self, CInstance* other)
    {
        // Two plain stores, as a single call makes them: the body's first read of self then takes the store's
        // value straight on. The compiler would merge the two into one wide store, from which that read waits
        // longer (measured: the loop form 0.12 ms at 10,000 instances against 0.135).
        asm("" : "+r"(other));
        g_Context.self = self;
        g_Context.other = other;
        frame_.SetStatement(-1);
    }

    [[gnu::always_inline]] CInstance* Step()
    {
        using namespace detail;
        WalkPlace& w = walk_;
        for (size_t at = w.at; at < w.end;) {
            CInstance* instance = w.order[at];
            // The hot group's line (the visit word to the speeds and the first variable cells).
            if (at + kWalkAhead < w.end)
                __builtin_prefetch(reinterpret_cast<const char*>(w.order[at + kWalkAhead]) + kVisitWordAt);
            w.at = ++at;
            // The visit rule, one word: neither destroyed nor deactivated, and made before the pass began.
            if (InstanceField<uint64_t>(instance, kVisitWordAt) > view_.visitLimit) continue;
            if (InstanceField<int32_t>(instance, kObjectIndexAt) != view_.objectIndex ||
                (g_EventEpoch != mark_.fast && !EventRange_Renew(view_, mark_))) [[unlikely]] {
                range_.view.held = instance;
                return nullptr;
            }
            return instance;
        }
        return nullptr;
    }

    Context saved_;
    StackFrameScope frame_;
    EventRange& range_;
    const EventRangeView view_; // the range's own, copied: it stays put while handlers run
    WalkPlace& walk_;
    EpochMark mark_;
};

} // namespace kit
