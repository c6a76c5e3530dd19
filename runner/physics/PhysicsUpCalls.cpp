// The physics up-call table; runner/shell/Wiring.cpp fills it.
#include "runner/physics/PhysicsUpCalls.h"

PhysicsUpCalls g_PhysicsUpCalls; // state: the up-call table, filled by the wiring step every pass
