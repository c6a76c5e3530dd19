// Destroying every instance of one object while another object's instances stay: both objects share a
// parent, so the parent's family list has the doomed instances between the ones that stay.
#include <benchmark/benchmark.h>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

namespace {

const CompiledFunctionEntry kFunctions[] = {{"unused", nullptr}};

void DestroyAll(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    Object_Insert(new CObject(0));
    for (int32_t index : {1, 2}) {
        auto* child = new CObject(index);
        child->parentIndex = 0;
        Object_Insert(child);
    }
    Object_SetCount(3);
    Object_LinkParents();
    const int64_t count = state.range(0);
    auto markAll = [](int32_t objectIndex) {
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next)
            if (objectIndex < 0 || instance->object_index == objectIndex) instance->marked = true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < 2 * count; ++i) RoomList_CreateInstanceDepth(0, 0, 0, int32_t(1 + i % 2));
        markAll(1);
        state.ResumeTiming();
        RoomList_PurgeDestroyed();
        state.PauseTiming();
        markAll(-1);
        RoomList_PurgeDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    bench::EndInstanceWorld();
}

} // namespace

BENCHMARK(DestroyAll)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
