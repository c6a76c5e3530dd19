// The physics up-call table; runner/shell/Wiring.cpp fills it.
#include "runner/physics/PhysicsUpCalls.h"

PhysicsUpCalls g_PhysicsUpCalls;
