// Fuzzes bodies made from object records: any bytes become a world scale, objects' physics settings and
// points, and instances (position, angle, scales); each instance's body is made, the world steps once, and
// everything is freed. A shape the physics library would abort on must be refused first.
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {
struct Reader {
    const uint8_t* data;
    size_t size, at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    float Float()
    {
        uint8_t bytes[4] = {Byte(), Byte(), Byte(), Byte()};
        float v;
        std::memcpy(&v, bytes, 4);
        return v;
    }
    // Mostly small readable values, sometimes raw bits (NaN, infinities, huge values).
    float Value()
    {
        uint8_t kind = Byte();
        if (kind < 200) return static_cast<float>(static_cast<int8_t>(Byte())) * (kind % 4 == 0 ? 0.01f : 1.0f);
        return Float();
    }
};

constexpr int32_t kObjects = 3;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        InstanceHooks hooks;
        SpriteShape& empty = Shapes_MakeSprite(0); // sprite 0: a shape of nothing
        empty.width = empty.height = 0;
        empty.precise = false;
        hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
        g_InstanceHooks = hooks;
        g_Process.headless = true;
        ready = true;
    }
    Reader in{data, size};
    auto world = std::make_unique<CPhysicsWorld>(in.Value(), static_cast<int32_t>(in.Byte() % 200));
    world->SetGravity(in.Value(), in.Value());
    for (int32_t i = 0; i < kObjects; ++i) {
        auto* object = new CObject(i);
        object->spriteIndex = 0;
        object->parentIndex = in.Byte() % 4 == 0 ? (i + 1) % kObjects : -1;
        ObjectPhysics& p = object->physics;
        p.uses = true;
        p.shape = in.Byte() % 3;
        p.density = in.Value();
        p.friction = in.Value();
        p.restitution = in.Value();
        p.linearDamping = in.Value();
        p.angularDamping = in.Value();
        p.group = static_cast<int8_t>(in.Byte());
        uint8_t flags = in.Byte();
        p.sensor = flags & 1, p.awake = flags & 2, p.kinematic = flags & 4;
        int32_t points = in.Byte() % 12;
        for (int32_t k = 0; k < points; ++k) p.points.push_back({in.Value(), in.Value()});
        if (flags & 8) object->MakeEvent(EVENT_TYPE_COLLISION, in.Byte() % kObjects)->text = "";
        Object_Insert(object);
    }
    Object_SetCount(kObjects);
    Object_LinkParents();
    Object_BuildCollisionPairs();
    int32_t instances = 1 + in.Byte() % 6;
    for (int32_t i = 0; i < instances; ++i) {
        CInstance* instance = RoomList_CreateInstance(in.Value(), in.Value(), in.Byte() % kObjects);
        instance->image_angle = in.Value();
        instance->image_xscale = in.Value();
        instance->image_yscale = in.Value();
        Physics_CreateInstanceBody(instance, world.get());
    }
    world->Update(1 + in.Byte() % 60, false);
    if (in.Byte() & 1) world.reset(); // the world first: it lets go of every body
    Instance_ResetPass();
    world.reset();
    Event_ResetLists();
    g_Core.errorDisplay.ending = false;
    g_Core.runtimeErrors = RuntimeErrorState{};
    g_Core.pendingRoom = ROOM_NONE;
    return 0;
}
