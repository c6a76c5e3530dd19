// What the trigger network's senders share: the signal to every receiver of the target queue, and the
// relay of the contact triggers.
#pragma once
#include "game/kit/Kit.h"

namespace trigger_signals {

// alarm[n] = 1 (10 the on signal, 9 the off signal) on every receiver of self's `target` queue, in queue
// order; a negative entry (noone) and an id of no live instance are passed over; the queue keeps its
// entries. `temp_target` holds the last receiver afterwards.
void SignalTargets(int32_t n);

// The relay of an armed contact trigger: the on signal to the list, disarmed afterwards when it fires only
// once, and its primary target made an objective. A disarmed trigger does nothing.
void Relay();

} // namespace trigger_signals
