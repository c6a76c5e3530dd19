// The call gate of compiled code against calling the same built-in directly: the gate's own cost, with two
// arguments and with none. The BM_GateRatio programs run both in one iteration and give the ratio. Game code
// hands the gate its arguments in place (its own values of the call, side by side, as a direct call hands
// them); the runner's other callers hand pointers, which the gate copies (the Pointers programs).
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// A typical small built-in: two numeric arguments in, a real out.
[[gnu::noinline]] void Builtin_Max2(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    double a = Arg_GetReal(args, 0), b = Arg_GetReal(args, 1);
    Value_SetReal(&result, a > b ? a : b);
}

// A built-in with no arguments: the gate's fixed cost stands alone.
[[gnu::noinline]] void Builtin_Zero(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*)
{
    Value_SetReal(&result, 0);
}

struct Registered {
    int32_t max2, zero;
    Registered()
    {
        Code_Function_Free();
        max2 = Code_Function_Add("max2", Builtin_Max2, 2, 0) - 1;
        zero = Code_Function_Add("zero", Builtin_Zero, 0, 0) - 1;
    }
};
const Registered& Numbers()
{
    static Registered registered;
    return registered;
}

void BM_DirectMax2(benchmark::State& state)
{
    ScriptValue args[2] = {Value_MakeReal(1.5), Value_MakeReal(2.5)};
    ScriptValue result = Value_MakeUndefined();
    BuiltinFunction volatile function = Builtin_Max2; // called through a pointer, as a registry entry is
    for (auto _ : state) {
        Value_Free(&result); // the caller's share of what the gate does: a fresh result
        function(result, nullptr, nullptr, 2, args);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DirectMax2);

void BM_GateMax2(benchmark::State& state)
{
    int32_t number = Numbers().max2;
    ScriptValue args[2] = {Value_MakeReal(1.5), Value_MakeReal(2.5)};
    ScriptValue result = Value_MakeUndefined();
    for (auto _ : state) {
        Code_CallBuiltinInPlace(nullptr, nullptr, result, 2, number, args);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GateMax2);

void BM_GatePointersMax2(benchmark::State& state)
{
    int32_t number = Numbers().max2;
    ScriptValue a = Value_MakeReal(1.5), b = Value_MakeReal(2.5);
    ScriptValue* args[2] = {&a, &b};
    ScriptValue result = Value_MakeUndefined();
    for (auto _ : state) {
        Code_CallBuiltin(nullptr, nullptr, result, 2, number, args);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GatePointersMax2);

void BM_DirectZero(benchmark::State& state)
{
    ScriptValue result = Value_MakeUndefined();
    BuiltinFunction volatile function = Builtin_Zero;
    for (auto _ : state) {
        Value_Free(&result);
        function(result, nullptr, nullptr, 0, nullptr);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DirectZero);

void BM_GateZero(benchmark::State& state)
{
    int32_t number = Numbers().zero;
    ScriptValue result = Value_MakeUndefined();
    for (auto _ : state) {
        Code_CallBuiltinInPlace(nullptr, nullptr, result, 0, number, nullptr);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GateZero);

// One batch of calls, timed. Each side's loop is a function of its own, aligned on a cache line, so that
// where a loop lies depends only on its own code, never on the code around it; the call is inlined, and the
// copy of it keeps what it holds in registers.
constexpr int kCalls = 1000;
template <typename Call> [[gnu::noinline, gnu::aligned(64)]] double TimedBatch(const Call& given)
{
    Call call = given; // a local copy, whose captures the compiler keeps in registers
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both halves in every iteration, one batch of calls each, turn about: the machine's load moves both
// alike, so the ratio of the medians (gate / direct) holds where the single figures drift.
template <typename Direct, typename Gate>
void RatioOf(benchmark::State& state, Direct direct, Gate gate)
{
    std::vector<double> directTimes, gateTimes;
    for (auto _ : state) {
        directTimes.push_back(TimedBatch(direct));
        gateTimes.push_back(TimedBatch(gate));
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    double d = median(directTimes), g = median(gateTimes);
    state.counters["direct_ns"] = d / kCalls * 1e9;
    state.counters["gate_ns"] = g / kCalls * 1e9;
    state.counters["ratio"] = d > 0 ? g / d : 0;
}

void BM_GateRatioMax2(benchmark::State& state)
{
    int32_t number = Numbers().max2;
    ScriptValue args[2] = {Value_MakeReal(1.5), Value_MakeReal(2.5)};
    ScriptValue result = Value_MakeUndefined();
    BuiltinFunction volatile function = Builtin_Max2;
    RatioOf(
        state,
        [&] {
            Value_Free(&result);
            function(result, nullptr, nullptr, 2, args);
            benchmark::DoNotOptimize(result);
        },
        [&, number] {
            Code_CallBuiltinInPlace(nullptr, nullptr, result, 2, number, args);
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(BM_GateRatioMax2);

void BM_GateRatioPointersMax2(benchmark::State& state)
{
    int32_t number = Numbers().max2;
    ScriptValue args[2] = {Value_MakeReal(1.5), Value_MakeReal(2.5)};
    ScriptValue* pointers[2] = {&args[0], &args[1]};
    ScriptValue result = Value_MakeUndefined();
    BuiltinFunction volatile function = Builtin_Max2;
    RatioOf(
        state,
        [&] {
            Value_Free(&result);
            function(result, nullptr, nullptr, 2, args);
            benchmark::DoNotOptimize(result);
        },
        [&, number] {
            Code_CallBuiltin(nullptr, nullptr, result, 2, number, pointers);
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(BM_GateRatioPointersMax2);

void BM_GateRatioZero(benchmark::State& state)
{
    int32_t number = Numbers().zero;
    ScriptValue result = Value_MakeUndefined();
    BuiltinFunction volatile function = Builtin_Zero;
    RatioOf(
        state,
        [&] {
            Value_Free(&result);
            function(result, nullptr, nullptr, 0, nullptr);
            benchmark::DoNotOptimize(result);
        },
        [&, number] {
            Code_CallBuiltinInPlace(nullptr, nullptr, result, 0, number, nullptr);
            benchmark::DoNotOptimize(result);
        });
}
BENCHMARK(BM_GateRatioZero);

} // namespace
