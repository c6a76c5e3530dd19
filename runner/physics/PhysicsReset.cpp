// The physics library's state and its one reset (the worlds belong to their rooms).
#include "runner/physics/PhysicsReset.h"

#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsJoint.h"
#include "runner/physics/PhysicsState.h"

PhysicsState g_Physics; // state: Physics_Reset

void Physics_Reset() { g_Physics = PhysicsState{}; }
