// Binding a fixture record to an instance: the body (made on the first binding), its category, the fixture.
#include "runner/physics/PhysicsWorld.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/ShapeCheck.h"

#include <cmath>
#include <cstdio>

namespace {
// Turns a fixture record into a Box2D fixture on an instance, making the body on the first binding
// and adding to it on later ones. CreateBody cleans or refuses values the library would assert on,
// checks the resulting mass, and assigns the collision category before it builds the definition.
// Once a new body is tied to its instance, UpdateFilters carries changed masks to the fixtures
// that already exist. DestroyBody undoes the work, dropping joints and contacts before the body
// itself.
float Usable(float v) { return Shape_Finite(v) ? v : 0.0f; }
// The library asserts that damping is finite and not negative, so -0.5 or a non-finite value
// becomes 0.
float Damping(float v) { return Shape_Finite(v) && v > 0 ? v : 0.0f; }

// The library sums the fixtures' mass data and moves the inertia to the centre of mass, then requires it
// to stay above zero: the same sums in the same precision, with a margin.
bool MassStaysPositive(const b2FixtureDef& def, b2Body* body)
{
    b2MassData add;
    def.shape->ComputeMass(&add, def.density);
    float mass = add.mass, inertia = add.I;
    // Until the division below, centre holds a mass-weighted sum and not a position.
    b2Vec2 centre = add.mass * add.center;
    // Existing fixtures count just for a dynamic body, since the library gives other types no
    // mass. For a first binding body is null and the new fixture is judged alone.
    for (b2Fixture* f = body && body->GetType() == b2_dynamicBody ? body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        if (f->GetDensity() == 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        mass += md.mass;
        centre += md.mass * md.center;
        inertia += md.I;
    }
    if (!Shape_Finite(mass) || !Shape_Finite(inertia) || !Shape_Finite(centre.x) || !Shape_Finite(centre.y)) return false;
    if (mass <= 0 || inertia <= 0) return true; // the library keeps no inertia then
    centre *= 1.0f / mass;
    // Parallel-axis shift from the body origin to the centre of mass. Mass 2, inertia 10 and
    // centre (2, 0) leave 10 - 2 * 4 = 2, which passes; the margin is relative, here 0.0001.
    const float shifted = inertia - mass * b2Dot(centre, centre);
    return Shape_Finite(shifted) && shifted > 1e-5f * inertia;
}

// The return value is fixed at false; callers discard it with a comma and return -1.
bool RefuseBody(const CInstance* instance, const char* reason)
{
    char message[512];
    snprintf(message, sizeof message, "Unusable physics body for %s: %s", Object_GetName(instance->object_index), reason);
    Error_ReportRuntime(message, false);
    return false;
}
}

// Returns the new fixture's id, or -1 on refusal. A locked world is in the middle of a step and
// cannot take new bodies or fixtures.
int32_t CPhysicsWorld::CreateBody(const CPhysicsFixture& record, CInstance* instance, float offsetX, float offsetY)
{
    if (!instance || Library()->IsLocked()) return -1;
    // The storage must live until CreateFixture, which clones the shape; after that it may go out
    // of scope.
    FixtureShapeStorage shape;
    if (!record.FinaliseShape(instance, &shape)) {
        if (record.shape == FixtureShape::None) {
            char message[512];
            snprintf(message, sizeof message, "No fixture shape data present for %s\n", Object_GetName(instance->object_index));
            Error_Show(message, true);
        }
        return -1;
    }
    // A body of another world (one that outlived its room) cannot take fixtures of this one.
    if (instance->physics && instance->physics->world != this) {
        // Clearing the pointer sends the code below down the first-binding path, so this must come
        // before the mass check and the lookup of an existing body.
        delete instance->physics;
        instance->physics = nullptr;
    }

    const int32_t s = AssignCategory(instance->object_index);
    b2FixtureDef def;
    def.shape = shape.shape;
    def.friction = Usable(record.friction);
    def.restitution = Usable(record.restitution);
    def.density = Shape_Finite(record.density) && record.density > 0 ? record.density : 0.0f;
    def.isSensor = record.sensor;
    def.filter.groupIndex = record.group;
    def.filter.categoryBits = 0xFFFF; // the 32-bit filter decides
    def.filter.maskBits = 0xFFFF;
    // Category in the upper half, mask in the lower, as PhysicsFixture_SetFilter packs them:
    // category 4 and mask 3 give 0x400000003. Without a slot both are 0, so just a shared positive
    // group lets the fixture collide.
    def.userData.pointer = s < 0 ? 0 : (static_cast<uintptr_t>(slots[s].categoryBits) << 32) | slots[s].maskBits;

    if (def.density > 0 && !MassStaysPositive(def, instance->physics ? instance->physics->body : nullptr))
        return RefuseBody(instance, "its mass or inertia is not usable"), -1;
    // A later binding adds a fixture only; the record's damping, kinematic and awake values and
    // the offset are not applied.
    if (instance->physics) {
        b2Fixture* fixture = instance->physics->body->CreateFixture(&def);
        return instance->physics->AddFixture(fixture);
    }

    b2BodyDef body;
    // Density wins over the kinematic flag: a record with both makes a dynamic body.
    body.type = def.density > 0 ? b2_dynamicBody : record.kinematic ? b2_kinematicBody : b2_staticBody;
    body.angle = -instance->image_angle * PHYSICS_PI / 180.0f;
    const float c = std::cos(body.angle), sn = std::sin(body.angle);
    // The offset turns with the body. At image_angle 90, offset (10, 0) becomes (0, -10), so an
    // instance at (100, 100) gets its body at pixel (100, 110).
    const float rx = offsetX * c - offsetY * sn, ry = offsetX * sn + offsetY * c;
    body.position.Set((instance->x - rx) * metresPerPixel, (instance->y - ry) * metresPerPixel);
    if (!Shape_Finite(body.angle) || !Shape_Finite(body.position.x) || !Shape_Finite(body.position.y) ||
        std::fabs(body.position.x) > PHYSICS_MAX_COORDINATE || std::fabs(body.position.y) > PHYSICS_MAX_COORDINATE)
        return RefuseBody(instance, "its position or angle is not a usable number"), -1;
    body.linearDamping = Damping(record.linearDamping);
    body.angularDamping = Damping(record.angularDamping);
    body.awake = record.awake;
    // UpdateFilters finds the instance again through this pointer.
    body.userData.pointer = reinterpret_cast<uintptr_t>(instance);

    b2Body* made = world_->CreateBody(&body);
    b2Fixture* fixture = made->CreateFixture(&def);
    instance->physics = new CPhysicsObject(this, made, s, offsetX, offsetY);
    int32_t id = instance->physics->AddFixture(fixture);
    // AssignCategory may have added this slot's bit to its partners' masks, and their fixtures
    // still carry the old ones. The call has to follow the assignment of instance->physics,
    // without which the new body would be skipped.
    UpdateFilters();
    return id;
}

// Does nothing while the world is locked, so the object then keeps its body.
void CPhysicsWorld::DestroyBody(CPhysicsObject* object)
{
    if (!object || !object->body || world_->IsLocked()) return;
    // No joint record or waiting contact may keep a pointer into the body.
    DeleteBodyJoints(object->body);
    ForgetBody(object->body);
    world_->DestroyBody(object->body);
    object->Detach();
    // The library freed the fixtures along with the body, so these entries would point to nothing
    // valid.
    object->fixtures.clear();
}
