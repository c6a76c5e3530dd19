// The collision pass in pair mode: two objects with a Collision event between them, half the instances each,
// scattered over a 1024x768 room with 16x16 boxes.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/CollisionPass.h"
#include "runner/instance/Event.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

namespace {

int64_t g_Hits = 0;
void CountCollision(CInstance*, CInstance*) { ++g_Hits; }
const CompiledFunctionEntry kFunctions[] = {{"rux_Object_a_Collision_b", CountCollision}};

bool SquareSprite(int32_t sprite, SpriteInfo* out)
{
    if (sprite != 0) return false;
    *out = SpriteInfo{};
    out->width = out->height = 16;
    out->bboxRight = out->bboxBottom = 15;
    out->frameCount = 1;
    return true;
}

void CollisionPass(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    g_InstanceHooks.spriteInfo = SquareSprite;
    for (int32_t i = 0; i < 2; ++i) {
        auto* object = new CObject(i);
        object->spriteIndex = 0;
        Object_Insert(object);
    }
    Object_Get(0)->MakeEvent(EVENT_COLLISION, 1)->LoadFromChunk(0);
    Object_SetCount(2);
    Object_LinkParents();
    Object_BuildEventLists();
    const int64_t count = state.range(0);
    std::mt19937 random(12345);
    auto next = [&random] { return uint32_t(random()); };
    for (int64_t i = 0; i < count; ++i)
        RoomList_CreateInstance(float(next() % 1024), float(next() % 768), int32_t(i % 2));

    g_Hits = 0;
    for (auto _ : state) HandleCollision();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["hits"] = double(g_Hits) / double(state.iterations());

    bench::EndInstanceWorld();
    g_InstanceHooks.spriteInfo = nullptr;
}

} // namespace

BENCHMARK(CollisionPass)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
