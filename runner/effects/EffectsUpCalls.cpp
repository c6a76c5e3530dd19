// The effects up-call table; runner/shell/Wiring.cpp fills it.
#include "runner/effects/EffectsUpCalls.h"

EffectsUpCalls g_EffectsUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass
