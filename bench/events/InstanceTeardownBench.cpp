// Destroying every instance of one object (and of its parent's family list): the purge at the end of a
// step. Instances lie at mixed depths so the purge meets them in another order than they were listed.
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
    auto* child = new CObject(1);
    child->parentIndex = 0;
    Object_Insert(child);
    Object_SetCount(2);
    Object_LinkParents();
    const int64_t count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < count; ++i) RoomList_CreateInstanceDepth(0, 0, float((i * 7919) % 97), 1);
        for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) instance->marked = true;
        state.ResumeTiming();
        RoomList_PurgeDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * count);
    bench::EndInstanceWorld();
}

} // namespace

BENCHMARK(DestroyAll)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
