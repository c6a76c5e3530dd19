// Bodies: fixtures by id, forces, mass data, and the transform and velocity setters of the variables.
#include "runner/physics/PhysicsObject.h"

#include "runner/physics/PhysicsWorld.h"
#include "runner/physics/ShapeCheck.h"

#include <cmath>

namespace {
bool Finite(float a, float b) { return Shape_Finite(a) && Shape_Finite(b); }
}

// Waking the neighbours matters because a sleeping body is not simulated and would stay as it was
// after its support had gone.
void PhysicsObject_WakeWithContacts(b2Body* body)
{
    body->SetAwake(true);
    // The library drops old contacts only in its step, so right after a move this list still holds
    // the bodies touched at the old place. It also holds pairs whose bounding boxes merely
    // overlap, so a near neighbour may wake too.
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

// The previous position starts at the body's present one, so a body that has not moved yet shows
// no displacement.
CPhysicsObject::CPhysicsObject(CPhysicsWorld* owner, b2Body* libraryBody, int32_t slot, float ox, float oy)
    : body(libraryBody), world(owner), offsetX(ox), offsetY(oy), previousX(libraryBody->GetPosition().x),
      previousY(libraryBody->GetPosition().y), categorySlot(slot)
{
}

CPhysicsObject::~CPhysicsObject()
{
    if (body && world) world->DestroyBody(this);
}

// Ids rise from 0 and RemoveFixture gives none back: after ids 0, 1 and 2, removing 1 still makes
// the next id 3. An id is used up even when the fixture is not stored.
int32_t CPhysicsObject::AddFixture(b2Fixture* fixture)
{
    int32_t id = nextFixtureId++;
    // A fixture is stored only if it is on this body's own list, because RemoveFixture later
    // destroys it through this body. A null is stored as null, which looks the same as a missing
    // id to FindFixture's callers.
    bool ours = !fixture;
    for (b2Fixture* f = body ? body->GetFixtureList() : nullptr; f && !ours; f = f->GetNext()) ours = f == fixture;
    if (ours) fixtures[id] = fixture;
    return id;
}

b2Fixture* CPhysicsObject::FindFixture(int32_t id) const
{
    auto it = fixtures.find(id);
    return it == fixtures.end() ? nullptr : it->second;
}

bool CPhysicsObject::RemoveFixture(int32_t id)
{
    b2Fixture* fixture = FindFixture(id);
    if (!fixture || !body || body->GetWorld()->IsLocked()) return false;
    // DestroyFixture frees the fixture, so the world has to drop its pointer while that is still
    // valid.
    if (world) world->ForgetFixture(fixture);
    body->DestroyFixture(fixture);
    fixtures.erase(id);
    return true;
}

float CPhysicsObject::GetFriction(int32_t id) const
{
    b2Fixture* f = FindFixture(id);
    return f ? f->GetFriction() : 0.0f;
}

float CPhysicsObject::GetDensity(int32_t id) const
{
    b2Fixture* f = FindFixture(id);
    return f ? f->GetDensity() : 0.0f;
}

float CPhysicsObject::GetRestitution(int32_t id) const
{
    b2Fixture* f = FindFixture(id);
    return f ? f->GetRestitution() : 0.0f;
}

void CPhysicsObject::SetFriction(int32_t id, float value)
{
    if (b2Fixture* f = FindFixture(id); f && Shape_Finite(value)) f->SetFriction(value);
}

void CPhysicsObject::SetRestitution(int32_t id, float value)
{
    if (b2Fixture* f = FindFixture(id); f && Shape_Finite(value)) f->SetRestitution(value);
}

void CPhysicsObject::SetDensity(int32_t id, float value)
{
    // A negative density can leave the body's inertia below zero, which the library does not survive.
    b2Fixture* f = FindFixture(id);
    if (!f || !Shape_Finite(value) || value < 0 || body->GetWorld()->IsLocked()) return;
    f->SetDensity(value);
    // The library keeps the old mass after a density change until this recount. The recount works
    // from the fixtures, so it also replaces values given through SetMassData.
    body->ResetMassData();
}

void CPhysicsObject::ApplyForce(float x, float y, float fx, float fy)
{
    if (Finite(x, y) && Finite(fx, fy)) body->ApplyForce({fx, fy}, {x, y}, true);
}

void CPhysicsObject::ApplyImpulse(float x, float y, float ix, float iy)
{
    if (Finite(x, y) && Finite(ix, iy)) body->ApplyLinearImpulse({ix, iy}, {x, y}, true);
}

void CPhysicsObject::ApplyLocalForce(float x, float y, float fx, float fy)
{
    // The vector is only turned, while the point is turned and shifted: on a body at (5, 5) turned
    // by 90 degrees, local force (1, 0) becomes (0, 1) and local point (1, 0) becomes (5, 6).
    if (Finite(x, y) && Finite(fx, fy)) body->ApplyForce(body->GetWorldVector({fx, fy}), body->GetWorldPoint({x, y}), true);
}

void CPhysicsObject::ApplyLocalImpulse(float x, float y, float ix, float iy)
{
    if (Finite(x, y) && Finite(ix, iy))
        body->ApplyLinearImpulse(body->GetWorldVector({ix, iy}), body->GetWorldPoint({x, y}), true);
}

void CPhysicsObject::ApplyTorque(float torque)
{
    if (Shape_Finite(torque)) body->ApplyTorque(torque, true);
}

void CPhysicsObject::ApplyAngularImpulse(float impulse)
{
    if (Shape_Finite(impulse)) body->ApplyAngularImpulse(impulse, true);
}

bool CPhysicsObject::SetMassData(float mass, float centreX, float centreY, float inertia)
{
    if (Shape_CheckMassData(mass, centreX, centreY, inertia) || body->GetWorld()->IsLocked()) return false;
    b2MassData data;
    data.mass = mass;
    data.center.Set(centreX, centreY);
    data.I = inertia;
    body->SetMassData(&data);
    return true;
}

void CPhysicsObject::SetPosition(float x, float y)
{
    if (!Finite(x, y) || body->GetWorld()->IsLocked()) return;
    body->SetTransform({x, y}, body->GetAngle());
    PhysicsObject_WakeWithContacts(body);
}

void CPhysicsObject::SetRotation(float degrees)
{
    if (!Shape_Finite(degrees) || body->GetWorld()->IsLocked()) return;
    body->SetTransform(body->GetPosition(), degrees * PHYSICS_PI / 180.0f);
    PhysicsObject_WakeWithContacts(body);
}

void CPhysicsObject::SetLinearVelocity(float vx, float vy)
{
    if (!Finite(vx, vy) || body->GetWorld()->IsLocked()) return;
    bool moving = vx * vx + vy * vy > 0;
    // A static body ignores velocities, so it becomes kinematic before the velocity is set. A
    // later zero velocity does not turn it back.
    if (moving && body->GetType() == b2_staticBody) body->SetType(b2_kinematicBody);
    if (body->GetType() != b2_staticBody) {
        if (moving) body->SetAwake(true);
        body->SetLinearVelocity({vx, vy});
    }
    body->SetAwake(true);
}

void CPhysicsObject::SetAngularVelocity(float degreesPerSecond)
{
    if (!Shape_Finite(degreesPerSecond)) return;
    // Unlike SetLinearVelocity, a spin does not make a static body kinematic; the value is
    // dropped.
    if (body->GetType() != b2_staticBody) {
        float w = degreesPerSecond * PHYSICS_PI / 180.0f;
        if (w * w > 0) body->SetAwake(true);
        body->SetAngularVelocity(w);
    }
    body->SetAwake(true);
}
