// The script programs of the Lua comparison, assembled as bytecode (each Lua script in bench/vm/lua holds
// the same statements).
#include "bench/vm/ScriptPrograms.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/ValueConversion.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/instance/Script.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace bench {

using namespace datafile;

namespace {

[[gnu::noinline]] void Builtin_Max2(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    double a = Arg_GetReal(args, 0), b = Arg_GetReal(args, 1);
    Value_SetReal(&result, a > b ? a : b);
}

// Local slots of the programs.
enum Slot : int32_t { kS, kI, kA, kR, kM, kK, kJ, kLocalCount };
const char* const kSlotNames[] = {"s", "i", "a", "r", "m", "k", "j"};

Assembler& PushLocal(Assembler& a, Slot slot) { return a.pushL(kSlotNames[slot], slot); }
// pop.v.v into a local (the fast local store).
Assembler& StoreLocal(Assembler& a, Slot slot) { return a.pop(-7, V, kSlotNames[slot], -7, slot); }
// x = n for a small n: push.i, pop.v.i.
Assembler& SetLocal(Assembler& a, Slot slot, int16_t n) { return a.pushI(n).pop(-7, I, kSlotNames[slot], -7, slot); }
// x += 1
Assembler& Increment(Assembler& a, Slot slot)
{
    return StoreLocal(PushLocal(a, slot).pushI(1).binary(OpAdd, V, I), slot);
}
// while (x < n): the test at the loop's head.
Assembler& LoopWhileBelow(Assembler& a, const std::string& head, const std::string& end, Slot slot, int32_t n)
{
    a.label(head);
    return PushLocal(a, slot).pushInt(n).set(1, V, I).bf(end);
}
// The index of a[i]: the instance (local) and i as an int32.
Assembler& PushElementRef(Assembler& a, Slot index) { return PushLocal(a.pushI(-7), index).conv(V, I); }

std::vector<std::string>& Names()
{
    static std::vector<std::string> names = {"arith", "calls", "builtins", "array_presized", "array_growing",
                                             "string_build", "map_walk"};
    return names;
}

// The loops' counts; VM_PROGRAM_DIVISOR=n in the environment divides the outer ones by n (for a profile
// under callgrind, which runs some 50 times slower).
int32_t Divided(int32_t count)
{
    static const int32_t divisor = [] {
        const char* text = getenv("VM_PROGRAM_DIVISOR");
        int32_t n = text ? atoi(text) : 1;
        return n > 0 ? n : 1;
    }();
    return count / divisor > 0 ? count / divisor : 1;
}
const int32_t kArithCount = Divided(10000000);
const int32_t kCallCount = Divided(1000000);
// A one-index array holds at most 32,000 items (an index of 32,000 or more is a second row).
const int32_t kArrayCount = 32000, kArrayRounds = Divided(30);
const int32_t kStringPieces = 1000, kStringRounds = Divided(100);
const int32_t kMapKeys = 1000, kMapRounds = Divided(1000);

// var s = 0, i = 0; while (i < 10000000) { s = s + i * 2 - 1; i += 1; } return s;
void Arith(Assembler& a, ScriptProgram& p)
{
    SetLocal(a, kS, 0);
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "loop", "end", kI, kArithCount);
    PushLocal(PushLocal(a, kS), kI).pushI(2).binary(OpMul, V, I).binary(OpAdd, V, V).pushI(1).binary(OpSub, V, I);
    StoreLocal(a, kS);
    Increment(a, kI).b("loop");
    a.label("end");
    PushLocal(a, kS).ret(V);
    double s = 0;
    for (int32_t i = 0; i < kArithCount; ++i) s = s + i * 2.0 - 1;
    p.expected = s;
}

// var s = 0, i = 0; while (i < 1000000) { s = scr_add2(s, i); i += 1; } return s;
// scr_add2: return argument0 + argument1;
void Calls(Assembler& a, ScriptProgram& p)
{
    Assembler script;
    script.pushB("argument0").pushB("argument1").binary(OpAdd, V, V).ret(V);
    p.scripts.push_back(std::make_unique<BenchCode>(script, "scr_add2"));
    SetLocal(a, kS, 0);
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "loop", "end", kI, kCallCount);
    PushLocal(PushLocal(a, kI), kS).call("scr_add2", 2); // the last argument first
    StoreLocal(a, kS);
    Increment(a, kI).b("loop");
    a.label("end");
    PushLocal(a, kS).ret(V);
    p.expected = double(kCallCount) * (kCallCount - 1) / 2;
}

// var s = 0, i = 0; while (i < 1000000) { s = s + max2(i, 500000); i += 1; } return s;
void Builtins(Assembler& a, ScriptProgram& p)
{
    SetLocal(a, kS, 0);
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "loop", "end", kI, kCallCount);
    PushLocal(a, kS).pushInt(kCallCount / 2).conv(I, V);
    PushLocal(a, kI).call("max2", 2).binary(OpAdd, V, V);
    StoreLocal(a, kS);
    Increment(a, kI).b("loop");
    a.label("end");
    PushLocal(a, kS).ret(V);
    double s = 0;
    for (int32_t i = 0; i < kCallCount; ++i) s += std::max(i, kCallCount / 2);
    p.expected = s;
}

// var s = 0, a = 0; [presized: a[31999] = 0;] for (r = 0; r < 30; r += 1) { [growing: a = 0;]
//   for (i = 0; i < 32000; i += 1) a[i] = i;  for (i = 0; i < 32000; i += 1) s = s + a[i]; } return s;
void Arrays(Assembler& a, ScriptProgram& p, bool presized)
{
    SetLocal(a, kS, 0);
    SetLocal(a, kA, 0);
    if (presized) a.pushI(0).pushI(-7).pushInt(kArrayCount - 1).pop(-7, I, "a", -7, kA, 0);
    SetLocal(a, kR, 0);
    LoopWhileBelow(a, "rounds", "end", kR, kArrayRounds);
    if (!presized) SetLocal(a, kA, 0);
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "fill", "filled", kI, kArrayCount);
    PushElementRef(PushLocal(a, kI), kI).pop(-7, V, "a", -7, kA, 0); // a[i] = i
    Increment(a, kI).b("fill");
    a.label("filled");
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "sum", "summed", kI, kArrayCount);
    PushElementRef(PushLocal(a, kS), kI).pushV(-7, "a", -7, kA, 0).binary(OpAdd, V, V); // s + a[i]
    StoreLocal(a, kS);
    Increment(a, kI).b("sum");
    a.label("summed");
    Increment(a, kR).b("rounds");
    a.label("end");
    PushLocal(a, kS).ret(V);
    p.expected = double(kArrayRounds) * (double(kArrayCount) * (kArrayCount - 1) / 2);
}

// for (r = 0; r < 100; r += 1) { s = ""; for (i = 0; i < 1000; i += 1) s = s + "ab"; } return s;
void StringBuild(Assembler& a, ScriptProgram& p)
{
    SetLocal(a, kR, 0);
    LoopWhileBelow(a, "rounds", "end", kR, kStringRounds);
    a.pushS("").pop(-7, S, "s", -7, kS);
    SetLocal(a, kI, 0);
    LoopWhileBelow(a, "build", "built", kI, kStringPieces);
    PushLocal(a, kS).pushS("ab").binary(OpAdd, V, S);
    StoreLocal(a, kS);
    Increment(a, kI).b("build");
    a.label("built");
    Increment(a, kR).b("rounds");
    a.label("end");
    PushLocal(a, kS).ret(V);
    for (int32_t i = 0; i < kStringPieces; ++i) p.expectedText += "ab";
}

// m holds 1,000 keys "k0" .. "k999" with the values 0 .. 999.
// var s = 0; for (r = 0; r < 1000; r += 1) { var k = ds_map_find_first(m);
//   for (j = 0; j < 1000; j += 1) { s = s + ds_map_find_value(m, k); k = ds_map_find_next(m, k); } } return s;
void MapWalk(Assembler& a, ScriptProgram& p)
{
    ScriptValue result = Value_MakeUndefined();
    int32_t create = -1, add = -1;
    Code_Function_Find("ds_map_create", &create);
    Code_Function_Find("ds_map_add", &add);
    Code_CallBuiltin(nullptr, nullptr, result, 0, create, nullptr);
    p.mapHandle = Value_ToInt32(&result);
    for (int32_t i = 0; i < kMapKeys; ++i) {
        char key[16];
        snprintf(key, sizeof key, "k%d", i);
        ScriptValue m = Value_MakeReal(p.mapHandle), k = Value_MakeUndefined(), v = Value_MakeReal(i);
        Value_InitString(&k, key);
        ScriptValue* args[3] = {&m, &k, &v};
        Code_CallBuiltin(nullptr, nullptr, result, 3, add, args);
        Value_Release(&k);
    }
    Value_Release(&result);
    a.pushInt(p.mapHandle).pop(-7, I, "m", -7, kM);
    SetLocal(a, kS, 0);
    SetLocal(a, kR, 0);
    LoopWhileBelow(a, "rounds", "end", kR, kMapRounds);
    PushLocal(a, kM).call("ds_map_find_first", 1);
    StoreLocal(a, kK);
    SetLocal(a, kJ, 0);
    LoopWhileBelow(a, "walk", "walked", kJ, kMapKeys);
    PushLocal(PushLocal(PushLocal(a, kS), kK), kM).call("ds_map_find_value", 2).binary(OpAdd, V, V);
    StoreLocal(a, kS);
    PushLocal(PushLocal(a, kK), kM).call("ds_map_find_next", 2);
    StoreLocal(a, kK);
    Increment(a, kJ).b("walk");
    a.label("walked");
    Increment(a, kR).b("rounds");
    a.label("end");
    PushLocal(a, kS).ret(V);
    p.expected = double(kMapRounds) * (double(kMapKeys) * (kMapKeys - 1) / 2);
}

void SetUpTables()
{
    Variable_InitGlobals(1, 1);
    if (Variable_FindBuiltin("argument0") < 0) InitBuiltinVariables();
    BenchBuiltin_Max2();
    g_VM.program.localCount = kLocalCount;
}

} // namespace

BenchCode::BenchCode(const Assembler& a, const char* name)
{
    words = a.words();
    for (const AsmVariableUse& use : a.variables) {
        int32_t id = use.kind == -6 ? Variable_FindBuiltin(use.name.c_str()) : 100000 + use.slot;
        uint32_t& w = words[use.offset / 4 + 1];
        w = (w & 0xF0000000u) | (static_cast<uint32_t>(id) & 0x0FFFFFFFu);
    }
    for (const AsmNamedUse& use : a.functions) {
        int32_t number = -1;
        int32_t script = Script_Find(use.name.c_str());
        if (script >= 0) number = 100000 + script;
        else if (!Code_Function_Find(use.name.c_str(), &number)) {
            fprintf(stderr, "bench program: no function %s\n", use.name.c_str());
            std::abort();
        }
        words[use.offset / 4 + 1] = static_cast<uint32_t>(number);
    }
    for (const AsmNamedUse& use : a.strings) {
        words[use.offset / 4 + 1] = static_cast<uint32_t>(g_VM.program.strings.size());
        g_VM.program.strings.push_back(use.name);
    }
    buffer.length = static_cast<int32_t>(words.size() * 4);
    buffer.words = words.data();
    code.codeBuffer = &buffer;
    code.name = name;
}

int32_t BenchBuiltin_Max2()
{
    static int32_t number = [] {
        Code_Function_Free();
        int32_t n = Code_Function_Add("max2", Builtin_Max2, 2, 0) - 1;
        DS_RegisterBuiltins();
        return n;
    }();
    return number;
}

const std::vector<std::string>& ScriptProgramNames() { return Names(); }

std::unique_ptr<ScriptProgram> MakeScriptProgram(const std::string& name)
{
    SetUpTables();
    Script_FreeTable();
    auto p = std::make_unique<ScriptProgram>();
    p->name = name;
    Assembler a;
    if (name == "calls") {
        // The script goes into the table first, so that the main code finds it by name.
        Calls(a, *p);
        for (size_t i = 0; i < p->scripts.size(); ++i) {
            auto* script = new CScript(p->scripts[i]->code.name);
            script->code = new CCode(-1, 0);
            script->code->codeBuffer = &p->scripts[i]->buffer;
            script->code->name = p->scripts[i]->code.name;
            Script_Insert(static_cast<int32_t>(i), script);
        }
    } else if (name == "arith") Arith(a, *p);
    else if (name == "builtins") Builtins(a, *p);
    else if (name == "array_presized") Arrays(a, *p, true);
    else if (name == "array_growing") Arrays(a, *p, false);
    else if (name == "string_build") StringBuild(a, *p);
    else if (name == "map_walk") MapWalk(a, *p);
    else return nullptr;
    p->main = std::make_unique<BenchCode>(a, p->name.c_str());
    return p;
}

ScriptProgram::~ScriptProgram()
{
    Script_FreeTable();
    if (mapHandle < 0) return;
    int32_t destroy = -1;
    Code_Function_Find("ds_map_destroy", &destroy);
    ScriptValue result = Value_MakeUndefined(), m = Value_MakeReal(mapHandle);
    ScriptValue* args[1] = {&m};
    Code_CallBuiltin(nullptr, nullptr, result, 1, destroy, args);
    Value_Release(&result);
}

void ScriptProgram::Run()
{
    ScriptValue result = Value_MakeUndefined();
    bool ok = VM_ExecCode(&main->code, nullptr, nullptr, &result);
    bool right = ok && (expectedText.empty() ? result.Kind() == VALUE_REAL && result.real == expected
                                             : result.Kind() == VALUE_STRING && Value_GetStringText(&result) &&
                                                   expectedText == Value_GetStringText(&result));
    if (!right) {
        fprintf(stderr, "%s: the run %s, kind %u, real %.17g\n", name.c_str(), ok ? "ended" : "failed", result.Kind(),
                result.Kind() == VALUE_REAL ? result.real : 0.0);
        std::abort();
    }
    Value_Release(&result);
}

} // namespace bench
