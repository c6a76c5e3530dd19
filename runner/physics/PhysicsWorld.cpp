// The world's life and its frame: path bodies, previous positions, sub-steps, and instances following bodies.
#include "runner/physics/PhysicsWorld.h"

#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/ShapeCheck.h"

#include <cmath>

namespace {
// Builds and tears down a room's Box2D world and runs its frame. Update moves path followers,
// saves the old positions, steps bodies and particles, then copies body positions to the instances
// and processes the contacts. That order matters: previous positions must be taken before the
// first step, and instances must have caught up with their bodies before contacts are processed.
constexpr int32_t kOtherEndOfPath = 8;

CInstance* InstanceOf(b2Body* body) { return reinterpret_cast<CInstance*>(body->GetUserData().pointer); }
}

float Physics_UsableScale(float mpp) { return Shape_Finite(mpp) && mpp != 0.0f ? mpp : 0.1f; }

CPhysicsWorld::CPhysicsWorld(float mpp, int32_t speed) : updateSpeed(speed), metresPerPixel(Physics_UsableScale(mpp)) {}

CPhysicsWorld::CPhysicsWorld(const CPhysicsWorld& source)
    : updateSpeed(source.updateSpeed), iterations(source.iterations), metresPerPixel(source.metresPerPixel),
      gravity_(source.gravity_)
{
}

b2World* CPhysicsWorld::Make()
{
    // Gravity set before the library world existed waits in gravity_ and takes effect here.
    world_ = std::make_unique<b2World>(gravity_);
    world_->SetContactListener(&listener_);
    world_->SetContactFilter(&filter_);
    world_->SetDebugDraw(&debugRender_);
    return world_.get();
}

CPhysicsWorld::~CPhysicsWorld()
{
    for (physp::GroupId& group : groupTable_) {
        if (group) particles_.DestroyGroup(group);
        group = 0;
    }
    if (!world_) return;
    // Unhooked first, so that removing joints and bodies cannot report contacts to a world being
    // destroyed.
    world_->SetContactListener(nullptr);
    DestroyAllJoints();
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        CInstance* instance = InstanceOf(body);
        // An instance that now holds a different body keeps its record.
        if (!instance || !instance->physics || instance->physics->body != body) continue;
        // The loop still calls GetNext on this body afterwards, so Detach must not destroy it.
        instance->physics->Detach();
        delete instance->physics;
        instance->physics = nullptr;
    }
    // Reset by hand because world_ is declared before the listener, filter and debug drawer it
    // points to; as a plain member it would be destroyed after them.
    world_.reset();
}

void CPhysicsWorld::SetGravity(float x, float y)
{
    if (!Shape_Finite(x) || !Shape_Finite(y)) return;
    gravity_ = {x, y};
    if (!world_) return;
    world_->SetGravity(gravity_);
    // Sleeping bodies are not simulated and would hang still under new gravity, so they are woken.
    // Zero gravity gives them no push and lets them sleep.
    if (x == 0 && y == 0) return;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
}

void CPhysicsWorld::MovePathBodies()
{
    for (CInstance* instance = RoomList_Active().head; instance;) {
        CInstance* next = instance->next;
        if (instance->path_index >= 0) {
            if (instance->AdvancePath()) PerformEvent(instance, instance, EVENT_OTHER, kOtherEndOfPath);
            // Read after the event, whose code may have changed the instance's physics.
            CPhysicsObject* object = instance->physics;
            // Dynamic bodies are left to the simulation; only static and kinematic ones are placed
            // on the path.
            if (object && object->body && object->body->GetType() != b2_dynamicBody)
                object->SetPosition(instance->x * metresPerPixel, instance->y * metresPerPixel);
        }
        instance = next;
    }
}

void CPhysicsWorld::SavePreviousPositions()
{
    if (!world_) return;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        CInstance* instance = InstanceOf(body);
        if (!instance || !instance->physics) continue;
        instance->physics->previousX = body->GetPosition().x;
        instance->physics->previousY = body->GetPosition().y;
    }
}

void CPhysicsWorld::SyncInstances()
{
    if (!world_) return;
    const float toPixels = PixelsPerMetre();
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        CInstance* instance = InstanceOf(body);
        if (!instance || !instance->physics) continue;
        const float a = body->GetAngle();
        float ox = instance->physics->offsetX, oy = instance->physics->offsetY;
        // The offset is in pixels and turns with the body: (10, 0) at a quarter turn becomes (0,
        // 10).
        if (ox != 0 || oy != 0) {
            const float c = std::cos(a), s = std::sin(a);
            const float rx = ox * c - oy * s, ry = ox * s + oy * c;
            ox = rx, oy = ry;
        }
        instance->x = body->GetPosition().x * toPixels + ox;
        instance->y = body->GetPosition().y * toPixels + oy;
        instance->SetImageAngle(-a * 180.0f / PHYSICS_PI);
        instance->MarkMoved();
    }
}

void CPhysicsWorld::Update(int32_t roomSpeed, bool anyPath)
{
    // Also keeps the division by the room speed below from dividing by zero.
    if (roomSpeed <= 0) return;
    if (anyPath) MovePathBodies();
    // Paths have already moved by now, so they go on while the physics is paused.
    if (paused) return;
    SavePreviousPositions();
    // A world with nothing in it yet steps nothing.
    if (!world_ && Particles().Count() == 0) return;
    if (updateSpeed > 0) {
        const float u = static_cast<float>(updateSpeed), r = static_cast<float>(roomSpeed);
        const float dt = 1.0f / u;
        // n is the number of steps this frame: 60 updates at room speed 40 give 1.5, one step of
        // 1/60 and one of 1/120, together 1/40 second. The second test ends the loop when n is so
        // large that subtracting 1 changes nothing.
        for (float n = u / r; n > 0 && n - 1.0f != n; n -= 1.0f) {
            const float step = n > 1 ? dt : n * dt;
            // Library makes the world if needed, so world_ can be dereferenced on the next line.
            Library()->Step(step, iterations, iterations);
            particles_.Step(*world_, step);
        }
    }
    world_->ClearForces();
    SyncInstances();
    ProcessContacts();
}

int32_t Physics_WholeRate(double rate)
{
    // Written as a negation so that NaN also gives 0.
    if (!(rate > 0)) return 0;
    return rate >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(rate);
}

void PhysicsWorldUpdate(CPhysicsWorld* world, double rate, bool anyPath)
{
    if (world) world->Update(Physics_WholeRate(rate), anyPath);
}

CPhysicsWorld* PhysicsWorld_CreateForRoom(float metresPerPixel, int32_t updateSpeed, float gravityX, float gravityY)
{
    auto* world = new CPhysicsWorld(metresPerPixel, updateSpeed);
    // 9.8 becomes 9 and -9.8 becomes -9. A component that is not finite becomes 0; passed on as it
    // was, SetGravity would ignore the call and leave the default of 10 downwards.
    auto whole = [](float g) { return Shape_Finite(g) ? std::trunc(g) : 0.0f; };
    world->SetGravity(whole(gravityX), whole(gravityY));
    return world;
}
