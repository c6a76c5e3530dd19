// Value copy, release and string concatenation: the operations compiled game code does most.
#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"

#include <benchmark/benchmark.h>

static void BM_ReleaseReal(benchmark::State& state)
{
    // Made once outside the loop, so from the second pass on the release acts on whatever the
    // previous one left in v.
    ScriptValue v = Value_MakeReal(1.5);
    for (auto _ : state) {
        Value_Release(&v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ReleaseReal);

static void BM_AssignReal(benchmark::State& state)
{
    // b is undefined for the first pass only; later passes assign a real over a real.
    ScriptValue a = Value_MakeReal(2.0), b = Value_MakeUndefined();
    for (auto _ : state) {
        Value_Assign(&b, &a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_AssignReal);

static void BM_AssignSharedString(benchmark::State& state)
{
    ScriptValue a = Value_MakeUndefined(), b = Value_MakeUndefined();
    Value_SetString(&a, "a shared string of some length");
    for (auto _ : state) {
        // From the second pass on, b already holds this string when it is assigned again.
        Value_Assign(&b, &a);
        benchmark::DoNotOptimize(b);
    }
    Value_Free(&a);
    Value_Free(&b);
}
BENCHMARK(BM_AssignSharedString);

static void BM_CreateAndReleaseString(benchmark::State& state)
{
    ScriptValue v = Value_MakeUndefined();
    for (auto _ : state) {
        Value_SetString(&v, "short text");
        benchmark::DoNotOptimize(v);
    }
    // Frees the string of the last pass; the loop has no free of its own.
    Value_Free(&v);
}
BENCHMARK(BM_CreateAndReleaseString);

static void BM_ConcatStrings(benchmark::State& state)
{
    ScriptValue v = Value_MakeUndefined();
    for (auto _ : state) {
        char* joined = String_Concat("score: ", "12345");
        // Must come before the fields are overwritten, or the previous pass's string would be
        // lost; the first pass frees an undefined value.
        Value_Free(&v);
        v.kind = VALUE_STRING;
        v.str = static_cast<RefString*>(Code_Alloc(sizeof(RefString), __LINE__));
        v.str->text = joined;
        // v is the sole holder of the new string.
        v.str->refCount = 1;
        // "score: " has 7 characters and "12345" has 5, so 12 without the terminator.
        v.str->length = 12;
        benchmark::DoNotOptimize(v);
    }
    Value_Free(&v);
}
BENCHMARK(BM_ConcatStrings);

static void BM_CopyOnWriteArray(benchmark::State& state)
{
    ScriptValue a = Value_MakeUndefined(), b = Value_MakeUndefined(), one = Value_MakeReal(1);
    for (int i = 0; i < 16; ++i) Value_SetIndexed(&a, &one, i);
    for (auto _ : state) {
        // Makes b share a's array again, dropping the copy written in the pass before, so the next
        // write has to copy anew.
        Value_Assign(&b, &a);
        Value_SetIndexed(&b, &one, 3); // forces a copy of the 16 items
        benchmark::DoNotOptimize(b);
    }
    Value_Free(&a);
    Value_Free(&b);
}
BENCHMARK(BM_CopyOnWriteArray);
