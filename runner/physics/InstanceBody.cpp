// Bodies from object records: circle (centre and radius from the first two points) or polygon (the points),
// with the object's material, bound through a temporary fixture record.
#include "runner/physics/InstanceBody.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

#include <cmath>
#include <cstdio>

namespace {
// The only shape value that is tested for; any other takes the polygon branch.
constexpr int32_t kShapeCircle = 0;

// The format must contain exactly one %s. Text beyond 511 characters is cut off.
void ShowFormatted(const char* format, const char* name)
{
    char message[512];
    snprintf(message, sizeof message, format, name);
    Error_Show(message, false);
}
}

bool Physics_FixtureFromObject(const CInstance* instance, float mpp, CPhysicsFixture* record, float* offsetX,
                               float* offsetY)
{
    // Read without a check: the caller must make sure the instance has an object, as
    // Physics_CreateInstanceBody does.
    const CObject* object = instance->object;
    const ObjectPhysics& p = object->physics;
    *offsetX = *offsetY = 0;
    if (p.shape == kShapeCircle) {
        if (p.points.size() < 2) {
            ShowFormatted("Corrupt shape data for %s\n", object->name ? object->name : "<undefined>");
            return false;
        }
        float scale = instance->image_xscale;
        // Written as a negated "less than" so that a scale that is not a number also counts as
        // uneven. Uneven scales are reported but do not stop the body: it is made at scale 1, so
        // scales of 2 and 3 give the unscaled circle.
        if (!(std::fabs(instance->image_xscale - instance->image_yscale) < 0.0001f)) {
            ShowFormatted("Image scale for physics object using circle collision should not vary across axes: %s\n",
                          object->name ? object->name : "<undefined>");
            scale = 1.0f;
        }
        *offsetX = -p.points[0].x * scale;
        *offsetY = -p.points[0].y * scale;
        // A mirrored circle (both scales negative) keeps a positive radius.
        record->SetCircleShape(std::fabs(p.points[1].x * mpp * scale));
    } else {
        record->SetPolygonShape();
        const float sx = instance->image_xscale, sy = instance->image_yscale;
        // Mirroring on one axis turns the winding of the points around, and reading them backwards
        // restores it. With both scales negative the product is positive: that is a half turn,
        // which keeps the winding.
        const bool reverse = sx * sy < 0;
        const size_t n = p.points.size();
        // Straight into the list: object shapes are hulled by the library, not held to the clockwise rule.
        for (size_t i = 0; i < n; ++i) {
            // With four points and reverse set, i = 0 takes point 3 and i = 3 takes point 0.
            const PhysicsPoint& point = p.points[reverse ? n - 1 - i : i];
            record->points.push_back({point.x * mpp * sx, point.y * mpp * sy});
        }
    }
    record->linearDamping = p.linearDamping;
    record->angularDamping = p.angularDamping;
    record->sensor = p.sensor;
    // Box2D keeps the collision group in 16 bits.
    record->group = static_cast<int16_t>(p.group);
    record->density = p.density;
    record->restitution = p.restitution;
    record->friction = p.friction;
    record->awake = p.awake;
    record->kinematic = p.kinematic;
    return true;
}

void Physics_CreateInstanceBody(CInstance* instance, CPhysicsWorld* world)
{
    if (!instance || !world || !instance->object || !instance->object->physics.uses) return;
    SpriteInfo sprite;
    // The sprite is needed only to exist; its data are not used below.
    if (!Sprite_GetInfo(instance->sprite_index, &sprite)) return;
    // A local record that carries shape and material to CreateBody and is gone when this function
    // returns.
    CPhysicsFixture record(0);
    float ox = 0, oy = 0;
    if (!Physics_FixtureFromObject(instance, world->metresPerPixel, &record, &ox, &oy)) return;
    world->CreateBody(record, instance, ox, oy);
}

void Physics_DestroyInstanceBody(CInstance* instance)
{
    if (!instance || !instance->physics) return;
    delete instance->physics;
    // Clearing the pointer makes a second call do nothing instead of deleting twice.
    instance->physics = nullptr;
}
