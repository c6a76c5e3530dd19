// An event of 100 built-in calls of two arguments run as bytecode, against the same 100 calls made through
// the compiled code's gate: the interpreter's cost per call. BM_EventRatio runs both in one iteration and
// reports bytecode time / gate time as "ratio" (the goal: 3 or less).
#include "bench/vm/ScriptPrograms.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/instance/Variables.h"
#include "tools/datafile/BytecodeAssembler.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCalls = 100;

int32_t Max2() { return bench::BenchBuiltin_Max2(); }

void GateEvent(int32_t number)
{
    ScriptValue a = Value_MakeReal(1.5), b = Value_MakeReal(2.5);
    ScriptValue* args[2] = {&a, &b};
    ScriptValue result = Value_MakeUndefined();
    for (int i = 0; i < kCalls; ++i) {
        Code_CallBuiltin(nullptr, nullptr, result, 2, number, args);
        benchmark::DoNotOptimize(result);
    }
}

void BM_GateEvent(benchmark::State& state)
{
    int32_t number = Max2();
    for (auto _ : state) GateEvent(number);
}
BENCHMARK(BM_GateEvent);

// The event as bytecode: per call push.i, conv, push.i, conv, call, popz.
struct BytecodeEvent {
    std::vector<uint32_t> words;
    VMBuffer buffer;
    CCode code{-1, 0};

    explicit BytecodeEvent(int32_t number)
    {
        Variable_InitGlobals(1, 1);
        datafile::Assembler a;
        for (int i = 0; i < kCalls; ++i)
            a.pushI(2).conv(datafile::I, datafile::V).pushI(1).conv(datafile::I, datafile::V).rawOperand(0xD9020002u, uint32_t(number)).popz(datafile::V);
        words = a.words();
        buffer.words = words.data();
        buffer.length = static_cast<int32_t>(words.size() * 4);
        code.codeBuffer = &buffer;
        code.name = "bench_event";
    }
    ~BytecodeEvent() { code.codeBuffer = nullptr; }
    void Run() { VM_ExecCode(&code, nullptr, nullptr, nullptr); }
};

void BM_BytecodeEvent(benchmark::State& state)
{
    BytecodeEvent event(Max2());
    for (auto _ : state) event.Run();
}
BENCHMARK(BM_BytecodeEvent);

void BM_EventRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    int32_t number = Max2();
    BytecodeEvent event(number);
    Clock::duration gate{}, bytecode{};
    for (auto _ : state) {
        Clock::time_point a = Clock::now();
        GateEvent(number);
        Clock::time_point b = Clock::now();
        event.Run();
        Clock::time_point c = Clock::now();
        gate += b - a;
        bytecode += c - b;
    }
    state.counters["gate_ns"] = std::chrono::duration<double, std::nano>(gate).count() / double(state.iterations());
    state.counters["bytecode_ns"] = std::chrono::duration<double, std::nano>(bytecode).count() / double(state.iterations());
    state.counters["ratio"] = double(bytecode.count()) / double(gate.count());
}
BENCHMARK(BM_EventRatio);

} // namespace
