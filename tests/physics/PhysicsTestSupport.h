// Test support: a clean instance subsystem with fake sprites, one physics world that new instances' bodies
// go into (as the current room's would), objects with physics settings and Collision handlers.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/PhysicsReset.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsVariables.h"
#include "runner/physics/PhysicsWorld.h"
#include "tests/instance/InstanceTestSupport.h"

// The header of the room the tests run in (installed as the running room by the fixtures whose built-ins
// need one); its world is the test's world.
inline RoomVariableFields& TestRoomHeader()
{
    static RoomVariableFields room;
    return room;
}
inline CPhysicsWorld*& TestPhysicsWorld() { return TestRoomHeader().physicsWorld; }

class PhysicsWorldTest : public InstanceWorld {
protected:
    static constexpr int32_t kSprite = 0;

    void SetUp() override
    {
        InstanceWorld::SetUp();
        Physics_Reset();
        InstanceHooks& hooks = g_InstanceHooks;
        hooks.physicsCreateBody = [](CInstance* instance) { Physics_CreateInstanceBody(instance, TestPhysicsWorld()); };
        hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
        TestSprites()[kSprite] = MakeSprite(16, 16, 8, 8);
        g_Process.headless = true;
        ClearErrors();
        NewWorld(0.1f, 60);
    }
    void TearDown() override
    {
        Instance_ResetPass(); // the instances' bodies go first, then their world
        world_.reset();
        TestPhysicsWorld() = nullptr;
        Event_ResetLists();
        Physics_Reset();
        ClearErrors();
        InstanceWorld::TearDown();
    }
    static void ClearErrors()
    {
        g_Core.errorDisplay.lastError.clear();
        g_Core.errorDisplay.ending = false;
        g_Core.runtimeErrors = RuntimeErrorState{};
        g_Core.pendingRoom = ROOM_NONE;
    }
    void NewWorld(float mpp, int32_t updateSpeed)
    {
        world_ = std::make_unique<CPhysicsWorld>(mpp, updateSpeed);
        TestPhysicsWorld() = world_.get();
    }

    // An object with a sprite that uses physics: shape 0 circle, 1 box, 2 custom (points in pixels).
    CObject* PhysicsObject(int32_t index, int32_t shape, std::vector<PhysicsPoint> points, float density = 1,
                           int32_t parent = -1)
    {
        CObject* object = AddObject(index, parent, 0, kSprite);
        object->physics.uses = true;
        object->physics.shape = shape;
        object->physics.points = std::move(points);
        object->physics.density = density;
        object->physics.friction = 0.2f;
        object->physics.awake = true;
        std::string name = "obj_" + std::to_string(index);
        object->SetName(name.c_str());
        return object;
    }
    static std::vector<PhysicsPoint> Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }
    // A Collision handler of `object` for `other` (a handler needs a text, even an empty one).
    static void Pair(CObject* object, int32_t other) { object->MakeEvent(EVENT_TYPE_COLLISION, other)->text = ""; }
    static void BuildPairs() { Object_BuildCollisionPairs(); }

    CInstance* Body(int32_t object, float x, float y) { return Create(object, x, y); }
    b2Body* BodyOf(CInstance* instance) { return instance->physics ? instance->physics->body : nullptr; }

    std::unique_ptr<CPhysicsWorld> world_;
};
