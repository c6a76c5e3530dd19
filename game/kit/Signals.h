// Signals to queued instances: the ids a target list or queue holds may name instances that are gone by
// the time the signal is sent, and such an id is passed over without an error. A write to one instance
// the code names directly (of(id)[alarm][0] = 1) keeps the runner's error for a missing instance.
#pragma once
#include "game/kit/Value.h"

namespace kit {

// alarm[n] = steps on the instance `id`, when it exists, asleep (deactivated) or awake.
void SignalAlarm(const Value& id, int32_t n, const Value& steps);
// User event n (Other 10 + n) on the instance `id`, when it is live (not asleep), with it as self and the caller's
// self as other.
void SignalUser(const Value& id, int32_t n);

} // namespace kit

namespace kit::scripts {
} // namespace kit::scripts
