// Signals to queued instances: the ids a target list or queue holds may name instances that are gone by
// the time the signal is sent, and such an id is passed over without an error. A write to one instance
// the code names directly (of(id)[alarm][0] = 1) keeps the runner's error for a missing instance.
#pragma once
#include "game/kit/Value.h"

namespace kit {

// alarm[n] = steps on the instance `id`, when it exists, asleep (deactivated) or awake.
void SignalAlarm(const Value& id, int32_t n, const Value& steps);
// User event n (Other 10 + n) on the instance `id`, when it exists, with it as self and the caller's self as
// other. An instance asleep keeps the signal and answers it when an activation wakes it.
void SignalUser(const Value& id, int32_t n);

// Performs the user-event signals kept for instances that are awake again (called after every activation
// built-in a game function calls); those kept for instances now gone are dropped.
void DeliverKeptSignals();
// Whether any user-event signal waits for a sleeping instance.
bool SignalsKept();
// Drops every kept signal (a new pass of the game: its instances are all new).
void ForgetKeptSignals();

} // namespace kit

namespace kit::scripts {
} // namespace kit::scripts
