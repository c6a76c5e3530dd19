// phy_* variables over the instance's body.
#include "runner/physics/PhysicsVariables.h"

#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

#include <cmath>

namespace {
// Answers reads and writes of phy_* variables from the instance's body. Scaled picks out the
// variables measured in pixels, which both accessors refuse without a world to give the scale.
// Reads turn metres into pixels and writes turn pixels into metres, with the room speed converting
// between per-second and per-frame speeds. Physics_GetIndexedVariable takes contact points and
// normals from the world and hands the rest to Physics_GetVariable.
bool Scaled(PhysicsVariable which)
{
    switch (which) {
    case PHY_POSITION_X: case PHY_POSITION_Y: case PHY_POSITION_XPREVIOUS: case PHY_POSITION_YPREVIOUS:
    case PHY_LINEAR_VELOCITY_X: case PHY_LINEAR_VELOCITY_Y: case PHY_SPEED_X: case PHY_SPEED_Y: case PHY_SPEED:
    case PHY_COM_X: case PHY_COM_Y:
        return true;
    default:
        return false;
    }
}
}

bool Physics_GetVariable(CInstance* self, PhysicsVariable which, CPhysicsWorld* world, int32_t roomSpeed, double* out)
{
    if (!self || !self->physics || !self->physics->body) return false;
    if (Scaled(which) && !world) return false;
    const CPhysicsObject& object = *self->physics;
    const b2Body* body = object.body;
    // Without a world only unscaled variables get this far, so the 1 does not enter a result.
    const float toPixels = world ? world->PixelsPerMetre() : 1.0f;
    // A finite velocity divided by infinity is 0, where dividing by a room speed of 0 would give
    // infinity or NaN.
    const float r = roomSpeed > 0 ? static_cast<float>(roomSpeed) : INFINITY; // no frames: no speed per frame
    const b2Vec2 v = body->GetLinearVelocity();
    switch (which) {
    case PHY_POSITION_X: *out = body->GetPosition().x * toPixels; return true;
    case PHY_POSITION_Y: *out = body->GetPosition().y * toPixels; return true;
    // The previous position is stored in metres, as SavePreviousPositions took it before the
    // frame's steps.
    case PHY_POSITION_XPREVIOUS: *out = object.previousX * toPixels; return true;
    case PHY_POSITION_YPREVIOUS: *out = object.previousY * toPixels; return true;
    // Keeps the body's sign, unlike the image angle that SyncInstances sets.
    case PHY_ROTATION: *out = body->GetAngle() * 180.0f / PHYSICS_PI; return true;
    case PHY_ANGULAR_VELOCITY: *out = body->GetAngularVelocity() * 180.0f / PHYSICS_PI; return true;
    case PHY_LINEAR_VELOCITY_X: *out = v.x * toPixels; return true;
    case PHY_LINEAR_VELOCITY_Y: *out = v.y * toPixels; return true;
    // At 0.1 metres per pixel, 6 metres per second is 60 pixels per second, or 2 pixels per frame
    // at room speed 30.
    case PHY_SPEED_X: *out = v.x * toPixels / r; return true;
    case PHY_SPEED_Y: *out = v.y * toPixels / r; return true;
    case PHY_SPEED: *out = std::hypot(v.x * toPixels / r, v.y * toPixels / r); return true;
    case PHY_LINEAR_DAMPING: *out = body->GetLinearDamping(); return true;
    case PHY_ANGULAR_DAMPING: *out = body->GetAngularDamping(); return true;
    case PHY_BULLET: *out = body->IsBullet() ? 1 : 0; return true;
    case PHY_FIXED_ROTATION: *out = body->IsFixedRotation() ? 1 : 0; return true;
    case PHY_ACTIVE: *out = body->IsEnabled() ? 1 : 0; return true;
    case PHY_MASS: *out = body->GetMass(); return true;
    case PHY_INERTIA: *out = body->GetInertia(); return true;
    case PHY_COM_X: *out = body->GetWorldCenter().x * toPixels; return true;
    case PHY_COM_Y: *out = body->GetWorldCenter().y * toPixels; return true;
    case PHY_DYNAMIC: *out = body->GetType() == b2_dynamicBody ? 1 : 0; return true;
    case PHY_KINEMATIC: *out = body->GetType() == b2_kinematicBody ? 1 : 0; return true;
    case PHY_SLEEPING: *out = body->IsAwake() ? 0 : 1; return true;
    default: return false; // the contact variables are answered by the contact records
    }
}

bool Physics_SetVariable(CInstance* self, PhysicsVariable which, CPhysicsWorld* world, int32_t roomSpeed, double value)
{
    if (!self || !self->physics || !self->physics->body) return false;
    if (Scaled(which) && !world) return false;
    CPhysicsObject& object = *self->physics;
    b2Body* body = object.body;
    // Reports the write as handled although it is dropped. Box2D does not allow a body to be moved
    // while its world is locked in a step, and a NaN would spread through the simulation.
    if (!std::isfinite(value) || body->GetWorld()->IsLocked()) return true; // nothing changes
    const float s = world ? world->metresPerPixel : 1.0f;
    const float r = static_cast<float>(roomSpeed);
    const float f = static_cast<float>(value);
    // Both axes are read because the setters take a pair: writing one axis hands back the other
    // unchanged.
    const b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
    switch (which) {
    case PHY_POSITION_X: object.SetPosition(f * s, p.y); return true;
    case PHY_POSITION_Y: object.SetPosition(p.x, f * s); return true;
    // Passed on without conversion here, as is the angular velocity below.
    case PHY_ROTATION: object.SetRotation(f); return true;
    case PHY_ANGULAR_VELOCITY: object.SetAngularVelocity(f); return true;
    case PHY_LINEAR_VELOCITY_X: object.SetLinearVelocity(f * s, v.y); return true;
    case PHY_LINEAR_VELOCITY_Y: object.SetLinearVelocity(v.x, f * s); return true;
    // Undoes the read: 2 pixels per frame at 0.1 metres per pixel and room speed 30 is 6 metres
    // per second. A room speed of 0 stops this axis.
    case PHY_SPEED_X: object.SetLinearVelocity(f * s * r, v.y); return true;
    case PHY_SPEED_Y: object.SetLinearVelocity(v.x, f * s * r); return true;
    case PHY_LINEAR_DAMPING: body->SetLinearDamping(f); return true;
    case PHY_ANGULAR_DAMPING: body->SetAngularDamping(f); return true;
    // A switch is on only above 0.5; exactly 0.5 turns it off.
    case PHY_BULLET: body->SetBullet(value > 0.5); return true;
    case PHY_FIXED_ROTATION: body->SetFixedRotation(value > 0.5); return true;
    case PHY_ACTIVE: body->SetEnabled(value > 0.5); return true;
    // Variables that can be read but not set here, such as mass, centre of mass, previous position
    // and PHY_SPEED, end up refused.
    default: return false;
    }
}

bool Physics_GetIndexedVariable(CInstance* self, PhysicsVariable which, int32_t index, CPhysicsWorld* world,
                                int32_t roomSpeed, double* out)
{
    float x = 0, y = 0;
    switch (which) {
    // Needs no body: without a world the count is 0 and the read still succeeds, while a point or
    // normal that cannot be found returns false and leaves out untouched.
    case PHY_COLLISION_POINTS:
        *out = world ? world->GetContactPointCount(self) : 0;
        return true;
    case PHY_COLLISION_X: case PHY_COLLISION_Y:
        if (!world || !world->GetContactPoint(self, index, &x, &y)) return false;
        *out = which == PHY_COLLISION_X ? x : y;
        return true;
    case PHY_COL_NORMAL_X: case PHY_COL_NORMAL_Y:
        if (!world || !world->GetContactNormal(self, index, &x, &y)) return false;
        *out = which == PHY_COL_NORMAL_X ? x : y;
        return true;
    default:
        return Physics_GetVariable(self, which, world, roomSpeed, out);
    }
}
