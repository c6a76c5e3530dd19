// The script programs of the Lua comparison (ScriptPrograms.h), one benchmark each: BM_Program/<name> runs
// the program's bytecode once an iteration. bench/vm/compare_lua.py runs them turn about with the Lua
// scripts beside them.
#include "bench/vm/ScriptPrograms.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Program(benchmark::State& state, const char* name)
{
    auto program = bench::MakeScriptProgram(name);
    for (auto _ : state) program->Run();
}
BENCHMARK_CAPTURE(BM_Program, arith, "arith")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, calls, "calls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, builtins, "builtins")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, array_presized, "array_presized")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, array_growing, "array_growing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, string_build, "string_build")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Program, map_walk, "map_walk")->Unit(benchmark::kMillisecond);

} // namespace
