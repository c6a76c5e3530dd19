// Memory manager: cost of small-block allocation and free, with few and with many pool chunks live.
#include "runner/core/MemoryManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PoolAllocFree(benchmark::State& state)
{
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        void* block = MEMORY_ALLOC(size, false);
        benchmark::DoNotOptimize(block);
        MemoryManager_Free(block);
    }
}
BENCHMARK(BM_PoolAllocFree)->Arg(8)->Arg(24)->Arg(100);

// Frees while every pool holds many chunks: the owner look-up must not walk them all.
void BM_FreeWithManyChunks(benchmark::State& state)
{
    std::vector<void*> held;
    for (int i = 0; i < state.range(0); ++i) held.push_back(MEMORY_ALLOC(1 + size_t(i % 128), false));
    for (auto _ : state) {
        void* block = MEMORY_ALLOC(40, false);
        benchmark::DoNotOptimize(block);
        MemoryManager_Free(block);
    }
    for (void* block : held) MemoryManager_Free(block);
}
BENCHMARK(BM_FreeWithManyChunks)->Arg(10000)->Arg(1000000);

void BM_HeapAllocFree(benchmark::State& state)
{
    for (auto _ : state) {
        void* block = MEMORY_ALLOC(4096, false);
        benchmark::DoNotOptimize(block);
        MemoryManager_Free(block);
    }
}
BENCHMARK(BM_HeapAllocFree);

}  // namespace
