// One sample (BeginSample and EndSample) under a node with eight children, against three reads of the
// clock, the least a sample could cost: the goal is within twice the baseline.
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ThreeClockReads(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Timing_Now());
        benchmark::DoNotOptimize(Timing_Now());
        benchmark::DoNotOptimize(Timing_Now());
    }
}
BENCHMARK(BM_ThreeClockReads);

void BM_SampleAmongEightChildren(benchmark::State& state)
{
    g_Process.profiler.Start("unused-report.txt", 0);
    g_Process.profiler.BeginFrame();
    g_Process.profiler.BeginSample(PROFILE_SECTION, SECTION_HANDLE_STEP);
    for (uint32_t id = 0; id < 8; ++id) {
        g_Process.profiler.BeginSample(PROFILE_BUILTIN, id);
        g_Process.profiler.EndSample();
    }
    uint32_t id = 0;
    for (auto _ : state) {
        g_Process.profiler.BeginSample(PROFILE_BUILTIN, id);
        g_Process.profiler.EndSample();
        id = (id + 1) & 7;
    }
    g_Process.profiler.Stop();
}
BENCHMARK(BM_SampleAmongEightChildren);

} // namespace
