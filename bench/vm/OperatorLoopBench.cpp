// A loop summing the int32 numbers 1 to 1,000,000 run as bytecode (typed add, set and bt, the sum in a
// local) against the same loop in C++ over script values with Value_Add and a compare. BM_SumLoopRatio
// runs both in one iteration and reports bytecode time / C++ time as "ratio" (the goal: 3 or less).
#include "runner/core/CodeObject.h"
#include "runner/core/ValueOperators.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/instance/Variables.h"
#include "runner/vm/VMState.h"
#include "tools/datafile/BytecodeAssembler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace datafile;

constexpr int32_t kLast = 1000000;
constexpr double kSum = 500000500000.0;

[[gnu::noinline]] bool AtMost(const ScriptValue& v, int32_t limit)
{
    return (v.Kind() == VALUE_INT32 ? double(v.i32) : v.real) <= limit;
}

[[gnu::noinline]] double CppLoop()
{
    ScriptValue sum = Value_MakeReal(0), i{}, one{};
    i.kind = one.kind = VALUE_INT32;
    i.i32 = one.i32 = 1;
    do {
        Value_Add(&sum, &sum, &i);
        Value_Add(&i, &i, &one);
    } while (AtMost(i, kLast));
    return sum.real;
}

// The bytecode: i stays an int32 item on the stack (a copy of it is added as a value), the sum is local 0.
struct BytecodeLoop {
    std::vector<uint32_t> words;
    VMBuffer buffer;
    CCode code{-1, 0};

    BytecodeLoop()
    {
        Variable_InitGlobals(1, 1);
        g_VM.program.localCount = 1;
        Assembler a;
        a.pushD(0).conv(D, V).rawOperand(0x45550000u | 0xFFF9u, 0xA0000000u | 100000u).pushI(1);
        a.label("loop");
        a.dup(I, 0).conv(I, V);
        a.rawOperand(0xC1050000u | 0xFFF9u, 0xA0000000u | 100000u); // push.l sum
        a.binary(OpAdd, V, V);
        a.rawOperand(0x45550000u | 0xFFF9u, 0xA0000000u | 100000u); // pop.v.v sum
        a.pushI(1).binary(OpAdd, I, I).dup(I, 0).pushInt(kLast).set(2, I, I).bt("loop");
        a.popz(I).rawOperand(0xC1050000u | 0xFFF9u, 0xA0000000u | 100000u).ret(V);
        words = a.words();
        buffer.words = words.data();
        buffer.length = static_cast<int32_t>(words.size() * 4);
        code.codeBuffer = &buffer;
        code.name = "bench_sum";
    }
    ~BytecodeLoop() { code.codeBuffer = nullptr; }

    double Run()
    {
        ScriptValue result = Value_MakeUndefined();
        VM_ExecCode(&code, nullptr, nullptr, &result);
        return result.real;
    }
};

void Check(double sum, const char* what)
{
    if (sum != kSum) {
        fprintf(stderr, "%s summed to %.17g\n", what, sum);
        std::abort();
    }
}

void BM_SumLoopCpp(benchmark::State& state)
{
    for (auto _ : state) {
        Check(CppLoop(), "C++");
    }
}
BENCHMARK(BM_SumLoopCpp)->Unit(benchmark::kMillisecond);

void BM_SumLoopBytecode(benchmark::State& state)
{
    BytecodeLoop loop;
    for (auto _ : state) {
        Check(loop.Run(), "bytecode");
    }
}
BENCHMARK(BM_SumLoopBytecode)->Unit(benchmark::kMillisecond);

void BM_SumLoopRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BytecodeLoop loop;
    Clock::duration cpp{}, bytecode{};
    for (auto _ : state) {
        Clock::time_point a = Clock::now();
        Check(CppLoop(), "C++");
        Clock::time_point b = Clock::now();
        Check(loop.Run(), "bytecode");
        Clock::time_point c = Clock::now();
        cpp += b - a;
        bytecode += c - b;
    }
    state.counters["cpp_ms"] = std::chrono::duration<double, std::milli>(cpp).count() / double(state.iterations());
    state.counters["bytecode_ms"] = std::chrono::duration<double, std::milli>(bytecode).count() / double(state.iterations());
    state.counters["ratio"] = double(bytecode.count()) / double(cpp.count());
}
BENCHMARK(BM_SumLoopRatio)->Unit(benchmark::kMillisecond);

} // namespace
