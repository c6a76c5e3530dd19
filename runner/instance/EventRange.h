// One object's instances in one event pass, handed to a compiled handler's loop form: the handler runs its
// body for each instance Next gives, with the event state the pass set once for the whole range. Game code
// sees only this; the pass's side is EventRangeState.h.
#pragma once

class CInstance;
struct EventRangeState;

class EventRange {
public:
    explicit EventRange(EventRangeState& state) : state_(state) {}
    EventRange(const EventRange&) = delete;
    EventRange& operator=(const EventRange&) = delete;

    // The next instance the handler runs on, with the error flag and argument_relative cleared as for a
    // single call; nullptr at the walk's end, or when the next visitable instance needs the pass's whole
    // path (its object changes, a room change waits, the handlers changed, the profiler samples, or the last
    // handler left the current event, the nesting depth or the code name changed): that instance is then
    // held for the pass.
    CInstance* Next();

private:
    EventRangeState& state_;
};
