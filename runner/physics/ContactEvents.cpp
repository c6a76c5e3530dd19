// A world's recorded contacts as Collision events, and what the phy_collision_* variables read of them.
#include "runner/physics/PhysicsWorld.h"

#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"

namespace {
// The body's user data holds the owning CInstance as an integer, so whoever creates a body must
// store exactly that pointer type there. A null fixture, or a body without an owner, gives null.
CInstance* InstanceOf(b2Fixture* fixture)
{
    b2Body* body = fixture ? fixture->GetBody() : nullptr;
    return body ? reinterpret_cast<CInstance*>(body->GetUserData().pointer) : nullptr;
}
}

void CPhysicsWorld::ProcessContacts()
{
    while (PhysicsContact* record = contacts_.Pop()) {
        // ForgetFixture nulls the side of a record whose fixture has gone; such a contact is
        // dropped without an event.
        if (!record->fixtureA || !record->fixtureB) continue;
        CInstance* a = InstanceOf(record->fixtureA);
        CInstance* b = InstanceOf(record->fixtureB);
        if (!a || !b) continue;
        // Set around both events because ContactOf answers from it. Outside this span the contact
        // variables find no contact.
        currentContact = record;
        // Each instance gets the event once as self, with the object index of the other as the
        // event's number.
        PerformEvent(a, b, EVENT_COLLISION, b->object_index);
        PerformEvent(b, a, EVENT_COLLISION, a->object_index);
        currentContact = nullptr;
    }
}

// The record being delivered has already been popped from contacts_, so it has to be cleared
// separately.
void CPhysicsWorld::ForgetFixture(const b2Fixture* fixture)
{
    contacts_.Forget(fixture);
    if (!currentContact) return;
    if (currentContact->fixtureA == fixture) currentContact->fixtureA = nullptr;
    if (currentContact->fixtureB == fixture) currentContact->fixtureB = nullptr;
}

// Walks the body's fixture list, so it must run while the body and its fixtures still exist.
void CPhysicsWorld::ForgetBody(const b2Body* body)
{
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ForgetFixture(f);
}

const PhysicsContact* CPhysicsWorld::ContactOf(const CInstance* instance) const
{
    const PhysicsContact* c = currentContact;
    if (!c || !instance || !c->fixtureA || !c->fixtureB) return nullptr;
    return InstanceOf(c->fixtureA) == instance || InstanceOf(c->fixtureB) == instance ? c : nullptr;
}

int32_t CPhysicsWorld::GetContactPointCount(const CInstance* instance) const
{
    const PhysicsContact* c = ContactOf(instance);
    return c ? c->PointCount() : 0;
}

// The index counts points across the contact's manifolds; FindPoint splits it into manifold m and
// point k. World metres are divided back into pixels: 2 at 0.1 metres per pixel gives 20. On
// false, x and y are not written.
bool CPhysicsWorld::GetContactPoint(const CInstance* instance, int32_t index, float* x, float* y) const
{
    const PhysicsContact* c = ContactOf(instance);
    int32_t m = 0, k = 0;
    if (!c || !c->FindPoint(index, &m, &k)) return false;
    *x = c->world[m].x[k] / metresPerPixel;
    *y = c->world[m].y[k] / metresPerPixel;
    return true;
}

// The normal is a direction, so it is not converted to pixels. It belongs to the manifold, so
// points of one manifold share it.
bool CPhysicsWorld::GetContactNormal(const CInstance* instance, int32_t index, float* x, float* y) const
{
    const PhysicsContact* c = ContactOf(instance);
    int32_t m = 0, k = 0;
    if (!c || !c->FindPoint(index, &m, &k)) return false;
    *x = c->world[m].normalX;
    *y = c->world[m].normalY;
    return true;
}
