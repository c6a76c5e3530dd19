// One reset for the physics library's tables (the worlds belong to their rooms).
#include "runner/physics/PhysicsReset.h"

#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsJoint.h"

void Physics_Reset()
{
    PhysicsFixture_Reset();
    PhysicsJoint_Reset();
}
