// An event of 100 built-in calls of two arguments run as bytecode, against the same 100 calls made through
// the compiled code's gate: the interpreter's cost per call (the goal: within 3x of the gate).
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/core/vm/CodeProgram.h"
#include "runner/core/vm/Interpreter.h"
#include "runner/instance/Variables.h"
#include "tests/fixtures/BytecodeAssembler.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCalls = 100;

[[gnu::noinline]] void Builtin_Max2(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    double a = Arg_GetReal(args, 0), b = Arg_GetReal(args, 1);
    Value_SetReal(&result, a > b ? a : b);
}

int32_t Max2()
{
    static int32_t number = [] {
        Code_Function_Free();
        return Code_Function_Add("max2", Builtin_Max2, 2, 0) - 1;
    }();
    return number;
}

void BM_GateEvent(benchmark::State& state)
{
    int32_t number = Max2();
    ScriptValue a = Value_MakeReal(1.5), b = Value_MakeReal(2.5);
    ScriptValue* args[2] = {&a, &b};
    ScriptValue result = Value_MakeUndefined();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            Code_CallBuiltin(nullptr, nullptr, result, 2, number, args);
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(BM_GateEvent);

void BM_BytecodeEvent(benchmark::State& state)
{
    int32_t number = Max2();
    Variable_InitGlobals(1, 1);
    fixtures::Assembler a;
    for (int i = 0; i < kCalls; ++i)
        a.pushI(2).conv(fixtures::I, fixtures::V).pushI(1).conv(fixtures::I, fixtures::V).rawOperand(0xD9020002u, uint32_t(number)).popz(fixtures::V);
    std::vector<uint32_t> words = a.words();
    VMBuffer buffer;
    buffer.words = words.data();
    buffer.length = static_cast<int32_t>(words.size() * 4);
    CCode code(-1, 0);
    code.codeBuffer = &buffer;
    code.name = "bench_event";
    for (auto _ : state) VM_ExecCode(&code, nullptr, nullptr, nullptr);
    code.codeBuffer = nullptr;
}
BENCHMARK(BM_BytecodeEvent);

} // namespace
