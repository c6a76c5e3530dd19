// The relative flag of an action call: the actions that take one (action_set_score and its kind) add their
// amount to the current value while it is on, as the game's action-built events have it.
#pragma once

namespace kit {

// Runs action_set_score(amount) with the relative flag switched on for the call and off after it.
void AddScore(double amount);

} // namespace kit
