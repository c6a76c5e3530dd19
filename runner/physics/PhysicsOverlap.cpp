// Shape overlap of two bodies' fixtures, the first at a given transform (child 0 of each shape).
#include "runner/physics/PhysicsOverlap.h"

#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsObject.h"

bool Physics_TestOverlap(CInstance* self, CInstance* other, b2Vec2 p, float angle)
{
    if (!self || !other || !self->physics || !other->physics) return false;
    b2Body* a = self->physics->body;
    b2Body* b = other->physics->body;
    if (!a || !b) return false;
    const b2Transform placed(p, b2Rot(angle));
    for (b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, placed, b->GetTransform())) return true;
    return false;
}
