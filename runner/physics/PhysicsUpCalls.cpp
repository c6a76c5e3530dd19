// The physics up-call table; runner/shell/Wiring.cpp fills it.
#include "runner/physics/PhysicsUpCalls.h"

PhysicsUpCalls g_PhysicsUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass
