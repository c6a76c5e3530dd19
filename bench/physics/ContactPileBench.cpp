// A settled pile of 400 boxes: the runner's frame, with its contact records and the Collision events of
// every touching pair, against the bare library step of the same world with a listener that only counts
// solves. Sleeping is off so that the pile keeps being solved (a sleeping pile reports nothing).
#include <benchmark/benchmark.h>

#include "runner/core/CodeObject.h"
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

constexpr int32_t kColumns = 20;
constexpr int32_t kRows = 20;
constexpr int32_t kSettleFrames = 300;

int64_t g_Events = 0;
void CountEvent(CInstance*, CInstance*) { ++g_Events; }
const CompiledFunctionEntry kHandler = {"rux_Collision", CountEvent};

class SolveCounter final : public b2ContactListener {
public:
    void PostSolve(b2Contact*, const b2ContactImpulse*) override { ++solves; }
    int64_t solves = 0;
};

void Handler(CObject* object, int32_t other)
{
    CEvent* event = object->MakeEvent(EVENT_TYPE_COLLISION, other);
    event->text = "";
    event->code = new CCode(-1, 0);
    event->code->compiled = &kHandler;
}

CObject* PhysicsObject(int32_t index, float halfWidth, float halfHeight, float density)
{
    auto* object = new CObject(index);
    object->spriteIndex = 0;
    object->physics.uses = true;
    object->physics.shape = 2;
    object->physics.points = {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
    object->physics.density = density;
    object->physics.friction = 0.5f;
    object->physics.awake = true;
    Object_Insert(object);
    return object;
}

// A floor (object 0) and 400 boxes of 10 px (object 1) handling collisions with the floor and each other,
// at 0.1 m per pixel and 60 steps per second, stepped until the pile has come to rest.
std::unique_ptr<CPhysicsWorld> SettledPile()
{
    Instance_ResetPass();
    InstanceHooks hooks;
    PutEmptySprite();
    hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
    g_InstanceHooks = hooks;
    CObject* floor = PhysicsObject(0, 300, 5, 0);
    CObject* box = PhysicsObject(1, 5, 5, 1);
    Handler(floor, 1);
    Handler(box, 0);
    Handler(box, 1);
    Object_SetCount(2);
    Object_LinkParents();
    Object_BuildCollisionPairs();

    auto world = std::make_unique<CPhysicsWorld>(0.1f, 60);
    world->Library()->SetAllowSleeping(false);
    Physics_CreateInstanceBody(RoomList_CreateInstance(300, 205, 0), world.get());
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t column = 0; column < kColumns; ++column)
            Physics_CreateInstanceBody(RoomList_CreateInstance(200.0f + column * 10.0f, 194.0f - row * 10.5f, 1), world.get());
    for (int32_t f = 0; f < kSettleFrames; ++f) PhysicsWorldUpdate(world.get(), 60, false);
    return world;
}

void TearDown(std::unique_ptr<CPhysicsWorld>& world)
{
    Instance_ResetPass(); // the instances' bodies go first, then their world
    world.reset();
    Event_ResetLists();
}

void BM_PileLibraryStep(benchmark::State& state)
{
    auto world = SettledPile();
    SolveCounter counter;
    world->Library()->SetContactListener(&counter);
    for (auto _ : state) world->Library()->Step(1.0f / 60, world->iterations, world->iterations);
    state.counters["solves/frame"] = static_cast<double>(counter.solves) / static_cast<double>(state.iterations());
    TearDown(world);
}
BENCHMARK(BM_PileLibraryStep)->Unit(benchmark::kMicrosecond);

void BM_PileRunnerFrame(benchmark::State& state)
{
    auto world = SettledPile();
    g_Events = 0;
    for (auto _ : state) PhysicsWorldUpdate(world.get(), 60, false);
    state.counters["events/frame"] = static_cast<double>(g_Events) / static_cast<double>(state.iterations());
    TearDown(world);
}
BENCHMARK(BM_PileRunnerFrame)->Unit(benchmark::kMicrosecond);
}
