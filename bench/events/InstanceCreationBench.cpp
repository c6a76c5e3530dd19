// Making a room's instances one after another: each at a lower depth than the last (each goes first in the
// depth-sorted list) against each at a higher one (each goes last). `ratio` is falling time / rising time,
// both measured in each iteration; placing an instance should cost the same from either end (ratio near 1,
// not growing with the count).
#include <benchmark/benchmark.h>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

#include <chrono>

namespace {

const CompiledFunctionEntry kFunctions[] = {{"unused", nullptr}};

using Clock = std::chrono::steady_clock;

Clock::duration Make(int64_t count, float step)
{
    auto start = Clock::now();
    for (int64_t i = 0; i < count; ++i) RoomList_CreateInstanceDepth(0, 0, step * float(i), 0);
    auto took = Clock::now() - start;
    for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) instance->marked = true;
    RoomList_PurgeDestroyed();
    return took;
}

void CreateFallingAgainstRising(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    Object_Insert(new CObject(0));
    Object_SetCount(1);
    Object_LinkParents();
    const int64_t count = state.range(0);
    Clock::duration falling{}, rising{};
    for (auto _ : state) {
        falling += Make(count, -1.0f);
        rising += Make(count, 1.0f);
    }
    const double iterations = double(state.iterations());
    state.counters["falling_ms"] = std::chrono::duration<double, std::milli>(falling).count() / iterations;
    state.counters["rising_ms"] = std::chrono::duration<double, std::milli>(rising).count() / iterations;
    state.counters["ratio"] = double(falling.count()) / double(rising.count());
    bench::EndInstanceWorld();
}

} // namespace

BENCHMARK(CreateFallingAgainstRising)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
