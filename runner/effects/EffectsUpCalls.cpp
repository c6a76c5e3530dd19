// The effects up-call table; runner/shell/Wiring.cpp fills it.
#include "runner/effects/EffectsUpCalls.h"

EffectsUpCalls g_EffectsUpCalls; // state: the up-call table, filled by the wiring step every pass
