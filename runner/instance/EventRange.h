// One object's instances in one event pass, handed to a compiled handler's loop form: the handler runs its
// body for each instance Next gives, under the event state the pass set for the whole range. Game code
// includes this, so neither it nor what it includes declares the C library names that game code's
// built-ins would meet (the instance's header does); the pass's side is EventRangeState.h.
#pragma once
#include <cstdint>

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/instance/Event.h"
#include "runner/instance/HandlersGeneration.h"
#include "runner/instance/WalkPlace.h"

class CInstance;
struct EventRangeState;

// What the range was begun with, so that a loop form can take the walk's step, the visit rule and the
// event state's part in its own loop (game/kit/EventLoop.h) as Next does. The state is set once and set
// again only after a handler that moved the event epoch (runner/core/EventEpoch.h).
struct EventRangeView {
    WalkPlace* walk = nullptr;
    uint64_t visitLimit = 0; // the pass's limit of the instances' visit words (InstanceVisitLimit)
    int32_t objectIndex = -1;
    // The handler's event (its owner, type and number), the nesting depth inside the range, the code
    // name, and the handler generation the handler was looked up in.
    int32_t owner = -1, type = -1, number = -1, depth = -1;
    const char* codeName = nullptr;
    uint64_t generation = 0;
    CInstance* held = nullptr; // the instance the range stopped at, for the pass's whole path

    // Whether the next handler may run through the range: no room change waits, the handlers are as
    // they were looked up, the profiler does not sample and the last handler left the nesting depth.
    bool MayRun() const
    {
        return g_Core.pendingRoom == ROOM_NONE && g_HandlersGeneration == generation && !g_Process.profilerFrameSampling &&
               g_CurrentEvent.depth == depth;
    }
    // The event state a single call of the handler runs under: the current event and the report's view of
    // it the handler's own, the code name its body's, argument_relative and the error flag clear.
    void Set() const
    {
        g_CurrentEvent.object = owner;
        g_CurrentEvent.type = type;
        g_CurrentEvent.number = number;
        g_Core.execution.objectIndex = owner;
        g_Core.execution.eventType = type;
        g_Core.execution.eventNumber = number;
        g_Core.execution.codeName = codeName;
        g_Core.argumentRelative = false;
        g_Core.runtimeErrors.occurred = false;
    }
    // Whether the range may run and the state is as Set leaves it.
    bool Holds() const;
};

// The epoch at which a range last set the state (seen), and the one its next handler is compared with
// (fast: 0, which is never current, until the state is set and while the range checks are on).
struct EpochMark {
    uint64_t fast = 0;
    uint64_t seen = 0;
};
// Sets the state for a range's next handler, once a write moved the epoch since it was last set: false
// (nothing set) when the range may not run. Out of line: taken only after a handler that wrote the state.
bool EventRange_Renew(const EventRangeView& view, EpochMark& mark);
// Test seam: with checks on, every handler takes the renewal, which counts each handler after which the
// state is not the range's although the epoch stayed (a writer that did not move it), and otherwise goes on
// as the range would without them.
void EventRange_SetChecksTestSeam(bool on);
uint64_t EventRange_CheckMisses();

class EventRange {
public:
    EventRange(EventRangeState& state, const EventRangeView& view) : view(view), state_(&state) {}
    // A range of one: a single call of the handler on self with other, under the event state its caller set
    // (Next gives self once and sets nothing). Its walk reads as copied, so a loop form asks Next for it.
    EventRange(CInstance* self, CInstance* other) : view{.walk = &one_}, state_(nullptr), self_(self), other_(other)
    {
        one_.copied = true;
    }
    EventRange(const EventRange&) = delete;
    EventRange& operator=(const EventRange&) = delete;

    // The next instance the handler runs on, with the event state set as for a single call; nullptr at the
    // walk's end, or when the next visitable instance needs the pass's whole path (its object changes, or
    // the range may not run, MayRun): that instance is then held for the pass. A range of one gives its
    // self once.
    CInstance* Next()
    {
        if (state_) return NextInWalk();
        CInstance* self = self_;
        self_ = nullptr;
        return self;
    }
    // The other instance of the handler's run on `instance`: the instance itself, or a range of one's other.
    CInstance* OtherOf(CInstance* instance) const { return state_ ? instance : other_; }
    // While the event epoch is this, the state Next set is current and the walk reads the list's order, so a
    // loop form may take the next steps itself (the visit rule and the object, as Next would); 0 (never the
    // epoch) for a range of one, a walk that copied its rest, and while the range checks are on.
    uint64_t FastEpoch() const { return state_ && !view.walk->copied ? mark_.fast : 0; }

    EventRangeView view;

private:
    CInstance* NextInWalk();

    EventRangeState* state_;
    EpochMark mark_;
    WalkPlace one_;
    CInstance* self_ = nullptr;
    CInstance* other_ = nullptr;
};
