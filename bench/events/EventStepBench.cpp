// One Step pass over many instances of 10 objects, each object with an empty Step event.
#include <benchmark/benchmark.h>

#include "bench/support/InstanceBenchSupport.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"

namespace {

// Measures what dispatching the Step event costs by itself, since the handler has no work to do;
// the instances are made before the timed loop and the world is closed after it.
void EmptyStep(CInstance*, CInstance*) {}
const CompiledFunctionEntry kFunctions[] = {{"rux_Object_obj_Step_0", EmptyStep}};

void StepPass(benchmark::State& state)
{
    bench::StartInstanceWorld(kFunctions);
    constexpr int32_t kObjects = 10;
    bench::AddStepObjects(kObjects);
    const int64_t count = state.range(0);
    // The modulo deals instances out evenly: with 10,000, each object gets 1,000.
    for (int64_t i = 0; i < count; ++i) RoomList_CreateInstanceDepth(float(i % 640), float(i % 480), 0, int32_t(i % kObjects));

    for (auto _ : state) HandleStep(STEP_NORMAL);
    state.SetItemsProcessed(state.iterations() * count);

    bench::EndInstanceWorld();
}

} // namespace

BENCHMARK(StepPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
