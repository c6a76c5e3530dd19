// The world's frame against the bare library step: 500 falling boxes onto a floor, each frame one step of
// 1/60 s; the frame adds previous positions and the instances following their bodies.
#include <benchmark/benchmark.h>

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

#include <memory>

namespace {

// Sprite 0: a shape of nothing, in the shape table.
void PutEmptySprite()
{
    SpriteShape& empty = Shapes_MakeSprite(0);
    empty.width = empty.height = 0;
    empty.precise = false;
}

constexpr int32_t kBodies = 500;
constexpr int32_t kFrames = 120;

// Boxes stand 25 to a row at a 20 px pitch, leaving 10 px between neighbours, and later rows go
// upwards as y falls. Box 27 is at (40, -20); the last, 499, is at (480, -380).
float BoxX(int32_t i) { return static_cast<float>((i % 25) * 20); }
float BoxY(int32_t i) { return static_cast<float>(-(i / 25) * 20); }

// Both worlds hold the same shapes: a static floor and 500 boxes of 1 m at 0.1 m per pixel.
void BuildDirect(b2World* world)
{
    // A body definition is static by default, so the floor needs no type. Its place and size are
    // the runner's pixels times 0.1: (250, 100) becomes (25, 10), and the half width of 300
    // becomes 30.
    b2BodyDef floorDef;
    floorDef.position.Set(25, 10);
    b2PolygonShape floorShape;
    b2Vec2 floorPoints[4] = {{-30, -0.5f}, {30, -0.5f}, {30, 0.5f}, {-30, 0.5f}};
    floorShape.Set(floorPoints, 4);
    world->CreateBody(&floorDef)->CreateFixture(&floorShape, 0);
    b2PolygonShape box;
    b2Vec2 boxPoints[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    box.Set(boxPoints, 4);
    for (int32_t i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(BoxX(i) * 0.1f, BoxY(i) * 0.1f);
        world->CreateBody(&def)->CreateFixture(&box, 1);
    }
}

// Repeats the direct world in pixels, through objects and instances. Objects, their events and the
// collision pairs are set up before the first instance gets a body.
void BuildRunner(CPhysicsWorld* world)
{
    Instance_ResetPass();
    InstanceHooks hooks;
    PutEmptySprite();
    hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
    g_InstanceHooks = hooks;
    for (int32_t index : {0, 1}) {
        auto* object = new CObject(index);
        object->spriteIndex = 0;
        object->physics.uses = true;
        object->physics.shape = 2;
        float h = 5.0f;
        // Half extents: the floor is 600 by 10 px, a box 10 by 10 px.
        float w = index == 0 ? 300.0f : 5.0f;
        object->physics.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        object->physics.density = index == 0 ? 0.0f : 1.0f;
        object->physics.awake = true;
        Object_Insert(object);
    }
    Object_SetCount(2);
    // Boxes collide with the floor and with each other, as in the direct world.
    Object_Get(1)->MakeEvent(4, 0)->text = "";
    Object_Get(1)->MakeEvent(4, 1)->text = "";
    Object_LinkParents();
    Object_BuildCollisionPairs();
    Physics_CreateInstanceBody(RoomList_CreateInstance(250, 100, 0), world);
    for (int32_t i = 0; i < kBodies; ++i) Physics_CreateInstanceBody(RoomList_CreateInstance(BoxX(i), BoxY(i), 1), world);
}

void BM_LibraryStep(benchmark::State& state)
{
    // Each iteration needs a fresh world, since stepping moves the boxes. The 120 steps cover 2 s:
    // the lowest row has 9 m to fall and lands after about 1.3 s, so the run times both free fall
    // and contacts.
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, 10));
        BuildDirect(world.get());
        state.ResumeTiming();
        for (int32_t f = 0; f < kFrames; ++f) world->Step(1.0f / 60, 10, 10);
        benchmark::DoNotOptimize(world->GetBodyList()->GetPosition());
    }
}
BENCHMARK(BM_LibraryStep)->Unit(benchmark::kMillisecond);

void BM_PhysicsWorldUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The scale of 0.1 m per pixel is what makes the pixel sizes in BuildRunner equal the
        // metres in BuildDirect.
        auto world = std::make_unique<CPhysicsWorld>(0.1f, 60);
        BuildRunner(world.get());
        state.ResumeTiming();
        for (int32_t f = 0; f < kFrames; ++f) PhysicsWorldUpdate(world.get(), 60, false);
        benchmark::DoNotOptimize(world->Library()->GetBodyList()->GetPosition());
        state.PauseTiming();
        // The instances go while the world still exists, because their bodies belong to it and are
        // destroyed through the hook set in BuildRunner. Resetting the world first would leave
        // them pointing at freed bodies.
        Instance_ResetPass();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhysicsWorldUpdate)->Unit(benchmark::kMillisecond);
}
