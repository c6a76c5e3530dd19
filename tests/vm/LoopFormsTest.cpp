// The run loop's own forms against the dispatch: every program runs twice, through the prepared loop (its
// in-loop forms and the runs it works as one step) and through the debug loop, which dispatches each word
// through its slot, and both must leave the same result (kind, flags and payload), the same error and the
// same locals. The operands cover the kinds the forms take and the ones they leave to the dispatch.
#include "tests/vm/VMTestSupport.h"

#include "runner/core/MemoryManager.h"
#include "runner/core/ValueConversion.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/vm/VMDebug.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace datafile;

namespace {

void T_Int32(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    r.kind = VALUE_INT32;
    r.flags = 0;
    r.i64 = 0;
    r.i32 = args[0].Kind() == VALUE_REAL ? Real_TruncToInt32(args[0].real) : -1;
}
void T_Undefined(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) { r = Value_MakeUndefined(); }
// The out-of-range record's flag, which a push of a variable clears: set, and read back.
void T_SetFlag(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    g_ArrayOutOfRange.flag = true;
    Value_SetReal(&r, 0);
}
void T_Flag(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*) { Value_SetReal(&r, g_ArrayOutOfRange.flag ? 1 : 0); }
// The sum of its arguments' reals, plus 100 per argument that is not a real.
void T_Mix(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    double sum = 0;
    for (int i = 0; i < argc; ++i) sum += args[i].Kind() == VALUE_REAL ? args[i].real : 100;
    Value_SetReal(&r, sum);
}

// The kinds a local is given before the operation: how each is made.
enum Operand { kReal, kHalf, kNegative, kNaN, kBool, kInt32, kInt64, kString, kUndefined, kArray, kUnset, kOperandCount };
const char* const kOperandNames[] = {"real",   "half",      "negative", "nan",   "bool", "int32",
                                     "int64",  "string",    "undefined", "array", "unset"};

// Local slot n holds the operand (nothing for unset).
void Give(Assembler& a, int32_t slot, Operand kind)
{
    const std::string name = "l" + std::to_string(slot);
    switch (kind) {
    case kReal: a.pushD(2.5).conv(D, V).pop(-7, V, name, -7, slot); break;
    case kHalf: a.pushD(0.5).conv(D, V).pop(-7, V, name, -7, slot); break;
    case kNegative: a.pushD(-7.75).conv(D, V).pop(-7, V, name, -7, slot); break;
    case kNaN: a.pushD(std::numeric_limits<double>::quiet_NaN()).conv(D, V).pop(-7, V, name, -7, slot); break;
    case kBool: a.pushBool(true).pop(-7, B, name, -7, slot); break;
    case kInt32: a.pushI(6).conv(I, V).call("t_int32", 1).pop(-7, V, name, -7, slot); break;
    case kInt64: a.pushLong(9).pop(-7, L, name, -7, slot); break;
    case kString: a.pushS("12").pop(-7, S, name, -7, slot); break;
    case kUndefined: a.call("t_undefined", 0).pop(-7, V, name, -7, slot); break;
    case kArray: a.pushD(4).conv(D, V).pushI(-7).pushI(0).pop(-7, V, name, -7, slot, 0); break;
    default: break;
    }
}

class LoopFormsTest : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        InitBuiltinVariables(); // argument0 .. argument15 for the scripts
        Code_Function_Add("t_int32", T_Int32, 1, 0);
        Code_Function_Add("t_undefined", T_Undefined, 0, 0);
        Code_Function_Add("t_mix", T_Mix, -1, 0);
        Code_Function_Add("t_setflag", T_SetFlag, 0, 0);
        Code_Function_Add("t_flag", T_Flag, 0, 0);
    }
    void TearDown() override
    {
        VM_SetDebuggerConnected(false);
        VM_SetInstructionBudgetTestSeam(0);
        VMTest::TearDown();
        Variable_FreeBuiltinTable();
    }

    // The result, the error and the first locals of one run, as text.
    std::string RunOnce(TestCode& code, bool dispatchOnly, uint64_t budget)
    {
        VM_SetDebuggerConnected(dispatchOnly);
        VM_SetInstructionBudgetTestSeam(budget);
        const size_t blocks = MemoryManager_PoolBlocksInUse(); // texts and arrays: every one made is let go
        QZObjectBase* locals = QZObjectBase_Alloc(8, VALUE_UNSET, true);
        ScriptValue result{};
        result.kind = VALUE_UNSET;
        g_Core.errorDisplay.ending = false;
        g_Core.errorDisplay.lastError.clear();
        bool ok = VM_ExecCode(code.code.get(), nullptr, nullptr, &result, locals);
        std::string text = Describe(result) + (ok ? "" : " error: " + g_Core.errorDisplay.lastError);
        for (int32_t i = 0; i < 4; ++i) text += " | " + Describe(locals->slots[i]);
        Value_Release(&result);
        QZObjectBase_Free(locals);
        EXPECT_EQ(MemoryManager_PoolBlocksInUse(), blocks) << (dispatchOnly ? "dispatched" : "loop");
        VM_SetDebuggerConnected(false);
        VM_SetInstructionBudgetTestSeam(0);
        g_Core.pendingRoom = ROOM_NONE;
        g_Core.runtimeErrors = {};
        return text;
    }
    // Both ways; the loop's answer.
    std::string Same(const Assembler& a, uint64_t budget = 0)
    {
        TestCode code(a);
        std::string loop = RunOnce(code, false, budget);
        std::string dispatched = RunOnce(code, true, budget);
        EXPECT_EQ(loop, dispatched);
        return loop;
    }
    static std::string Describe(const ScriptValue& v)
    {
        char text[160];
        uint64_t bits;
        memcpy(&bits, &v, 8);
        const char* s = v.Kind() == VALUE_STRING && v.str && v.str->text ? v.str->text : "";
        snprintf(text, sizeof text, "kind %u flags %u bits %016llx %s", v.kind, v.flags,
                 v.Kind() == VALUE_STRING || v.Kind() == VALUE_ARRAY ? 0ull : static_cast<unsigned long long>(bits), s);
        return text;
    }
};

// Where an operand comes from: a local's value, an int32 or double immediate, or an int32 converted from a
// local (an int32 item not pushed just before the operator, which the loop works apart from the runs).
enum Side { kLocal, kImmediate, kDouble, kConverted };

Assembler& PushSide(Assembler& a, Side side, int32_t slot, double number)
{
    switch (side) {
    case kLocal: return a.pushL("l" + std::to_string(slot), slot);
    case kImmediate: return a.pushI(static_cast<int16_t>(number));
    case kConverted: return a.pushL("l" + std::to_string(slot), slot).conv(V, I);
    default: return a.pushD(number);
    }
}
AsmType TypeOf(Side side) { return side == kLocal ? V : side == kDouble ? D : I; }
// The pairs of sides (left, right) the operators and comparisons are tried on.
const std::pair<Side, Side> kPairs[] = {{kLocal, kLocal},     {kLocal, kImmediate}, {kImmediate, kLocal},
                                        {kLocal, kDouble},    {kDouble, kLocal},    {kImmediate, kImmediate},
                                        {kLocal, kConverted}, {kConverted, kLocal}, {kConverted, kConverted}};

TEST_F(LoopFormsTest, OperatorsGiveWhatTheDispatchGives)
{
    const AsmOp ops[] = {OpAdd, OpSub, OpMul, OpDiv};
    for (AsmOp op : ops)
        for (auto [left, right] : kPairs)
            for (int l = 0; l < kOperandCount; ++l)
                for (int r : {int(kReal), int(kBool), int(kInt32), l}) {
                    SCOPED_TRACE(testing::Message() << "op " << op << " sides " << left << right << " " << kOperandNames[l]
                                                    << "/" << kOperandNames[r]);
                    Assembler a;
                    Give(a, 0, Operand(l));
                    Give(a, 1, Operand(r));
                    PushSide(a, left, 0, 3);
                    PushSide(a, right, 1, 2);
                    a.binary(op, TypeOf(left), TypeOf(right));
                    Same(a);
                    // The operator on an int32 pushed just before it, the result stored into a local; the
                    // operator on the two locals stored, and on that an int32 stored (over a string too).
                    Assembler b;
                    Give(b, 0, Operand(l));
                    Give(b, 1, Operand(r));
                    b.pushL("l0", 0).pushI(-3).binary(op, V, I).pop(-7, V, "l2", -7, 2);
                    b.pushS("old").pop(-7, S, "l3", -7, 3);
                    b.pushL("l0", 0).pushL("l1", 1).binary(op, V, V).pop(-7, V, "l3", -7, 3);
                    b.pushS("old").pop(-7, S, "l1", -7, 1);
                    b.pushL("l3", 3).pushL("l2", 2).binary(OpAdd, V, V).pushI(5).binary(op, V, I).pop(-7, V, "l1", -7, 1);
                    Same(b);
                }
}

TEST_F(LoopFormsTest, ComparisonsAndTheirBranchesGiveWhatTheDispatchGives)
{
    for (uint32_t kind = 0; kind <= 7; ++kind)
        for (auto [left, right] : kPairs)
            for (int l = 0; l < kOperandCount; ++l)
                for (double number : {2.5, 2.0}) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " sides " << left << right << " "
                                                    << kOperandNames[l] << " " << number);
                    auto compared = [&](Assembler& a) -> Assembler& {
                        Give(a, 0, Operand(l));
                        Give(a, 1, kReal);
                        PushSide(a, left, 0, number);
                        PushSide(a, right, 1, number);
                        return a.set(kind, TypeOf(left), TypeOf(right));
                    };
                    Assembler a;
                    Same(compared(a)); // the bool item
                    for (bool onTrue : {false, true}) {
                        Assembler b;
                        compared(b);
                        onTrue ? b.bt("yes") : b.bf("yes");
                        b.pushI(1).b("end").label("yes").pushI(2).label("end");
                        Same(b);
                    }
                }
}

TEST_F(LoopFormsTest, LocalsConversionsAndTheRunsOverLocalsGiveWhatTheDispatchGives)
{
    for (int l = 0; l < kOperandCount; ++l) {
        SCOPED_TRACE(kOperandNames[l]);
        const std::vector<std::function<void(Assembler&)>> bodies = {
            // push.l and push.v of a local, and each conversion of it
            [](Assembler& a) { a.pushL("l0", 0); },
            [](Assembler& a) { a.pushV(-7, "l0", -7, 0); },
            [](Assembler& a) { a.pushL("l0", 0).conv(V, I); },
            [](Assembler& a) { a.pushV(-7, "l0", -7, 0).conv(V, I); },
            [](Assembler& a) { a.pushL("l0", 0).conv(V, B); },
            [](Assembler& a) { a.pushL("l0", 0).conv(V, D); },
            [](Assembler& a) { a.pushI(5).conv(I, V); },
            [](Assembler& a) { a.pushD(1.25).conv(D, V); },
            // x += 3, x -= 3 (push.l and push.v), and x += 3 into another local
            [](Assembler& a) { a.pushL("l0", 0).pushI(3).binary(OpAdd, V, I).pop(-7, V, "l0", -7, 0); },
            [](Assembler& a) { a.pushV(-7, "l0", -7, 0).pushI(3).binary(OpSub, V, I).pop(-7, V, "l0", -7, 0); },
            [](Assembler& a) { a.pushL("l0", 0).pushI(3).binary(OpAdd, V, I).pop(-7, V, "l1", -7, 1); },
            // a loop's head: while (x < 4) x += 1, and its test against a pushed int32
            [](Assembler& a) {
                a.label("head").pushL("l0", 0).pushInt(4).set(1, V, I).bf("end");
                a.pushL("l0", 0).pushI(1).binary(OpAdd, V, I).pop(-7, V, "l0", -7, 0).b("head").label("end");
            },
            [](Assembler& a) {
                a.label("head").pushV(-7, "l0", -7, 0).pushI(30).set(6, V, I).bt("end");
                a.pushV(-7, "l0", -7, 0).pushI(9).binary(OpAdd, V, I).pop(-7, V, "l0", -7, 0).b("head").label("end");
            },
            // a store of a string and of an array over the local, and a copy of it into another
            [](Assembler& a) { a.pushS("x").pop(-7, S, "l0", -7, 0); },
            [](Assembler& a) { a.pushL("l0", 0).pop(-7, V, "l1", -7, 1).pushL("l1", 1); },
            // stored twice over the same slot (the second store replaces what the first left), then onto itself
            [](Assembler& a) {
                a.pushL("l0", 0).pop(-7, V, "l1", -7, 1).pushL("l0", 0).pop(-7, V, "l1", -7, 1);
                a.pushL("l1", 1).pop(-7, V, "l1", -7, 1).pushL("l1", 1);
            },
        };
        for (size_t b = 0; b < bodies.size(); ++b) {
            SCOPED_TRACE(b);
            Assembler a;
            Give(a, 0, Operand(l));
            bodies[b](a);
            Same(a, 10000); // a NaN never leaves the second loop
        }
    }
}

TEST_F(LoopFormsTest, ArrayElementsReadAndStoredGiveWhatTheDispatchGives)
{
    // The local holds [4] (or another kind); elements read and stored at indices inside it, just past its
    // end, far past it, negative and in a second row, by push.v and pop.v.v with the index (and the instance)
    // pushed, through a shared copy, and with values that hold references.
    const int32_t indices[] = {0, 1, 2, 7, -1, 32000, 32001};
    for (int l = 0; l < kOperandCount; ++l)
        for (int32_t index : indices)
            for (bool immediateInstance : {false, true}) {
                SCOPED_TRACE(testing::Message() << kOperandNames[l] << " [" << index << "] " << immediateInstance);
                uint32_t flags = immediateInstance ? kVarImmediateInstance : 0;
                auto element = [&](Assembler& a) -> Assembler& {
                    if (!immediateInstance) a.pushI(-7);
                    return a.pushInt(index);
                };
                Assembler read;
                Give(read, 0, Operand(l));
                element(read).pushV(-7, "l0", -7, 0, flags);
                Same(read);
                Assembler store;
                Give(store, 0, Operand(l));
                element(store.pushD(8.5).conv(D, V)).pop(-7, V, "l0", -7, 0, flags);
                element(store.pushS("s").pop(-7, S, "l1", -7, 1).pushL("l1", 1)).pop(-7, V, "l0", -7, 0, flags);
                Same(store);
                // Every kind of value stored into an array's element, read back.
                for (int v = 0; v < kOperandCount; ++v) {
                    Assembler kinds;
                    Give(kinds, 0, kArray);
                    Give(kinds, 1, Operand(v));
                    element(kinds.pushL("l1", 1)).pop(-7, V, "l0", -7, 0, flags);
                    element(kinds).pushV(-7, "l0", -7, 0, flags);
                    Same(kinds);
                }
                // Through a copy: the store copies the shared array first, unless it is the owner's.
                Assembler shared;
                Give(shared, 0, Operand(l));
                shared.pushL("l0", 0).pop(-7, V, "l1", -7, 1);
                element(shared.pushD(3).conv(D, V)).pop(-7, V, "l1", -7, 1, flags);
                shared.pushI(-7).pushI(0).pushV(-7, "l0", -7, 0, 0);
                Same(shared);
            }
    // The index taken from a local of every kind (push.i -7, the local, conv.v.i), read and stored, and the
    // array grown by each store; the local is pushed by push.l and by push.v.
    for (int l = 0; l < kOperandCount; ++l)
        for (int i = 0; i < kOperandCount; ++i)
            for (bool byPushV : {false, true}) {
                SCOPED_TRACE(testing::Message() << kOperandNames[l] << " [" << kOperandNames[i] << "] " << byPushV);
                auto index = [&](Assembler& a) -> Assembler& {
                    a.pushI(-7);
                    (byPushV ? a.pushV(-7, "l1", -7, 1) : a.pushL("l1", 1)).conv(V, I);
                    return a;
                };
                Assembler a;
                Give(a, 0, Operand(l));
                Give(a, 1, Operand(i));
                Give(a, 2, kBool);
                index(a.pushL("l2", 2)).pop(-7, V, "l0", -7, 0, 0);
                index(a.call("t_setflag", 0).popz(V).pushD(6.5).conv(D, V)).pop(-7, V, "l0", -7, 0, 0);
                index(a.call("t_flag", 0).pop(-7, V, "l3", -7, 3).call("t_setflag", 0).popz(V)).pushV(-7, "l0", -7, 0, 0);
                a.call("t_flag", 0).binary(OpAdd, V, V);
                Same(a);
            }
    // A fill one past the end at a time, then the sum of the items read back.
    Assembler fill;
    fill.pushI(0).pop(-7, I, "l1", -7, 1).pushI(0).pop(-7, I, "l0", -7, 0);
    fill.label("fill").pushL("l1", 1).pushInt(300).set(1, V, I).bf("sum");
    fill.pushL("l1", 1).pushI(-7).pushL("l1", 1).conv(V, I).pop(-7, V, "l2", -7, 2, 0);
    fill.pushL("l1", 1).pushI(1).binary(OpAdd, V, I).pop(-7, V, "l1", -7, 1).b("fill");
    fill.label("sum").pushI(0).pop(-7, I, "l1", -7, 1);
    fill.label("next").pushL("l1", 1).pushInt(300).set(1, V, I).bf("end");
    fill.pushL("l0", 0).pushI(-7).pushL("l1", 1).conv(V, I).pushV(-7, "l2", -7, 2, 0).binary(OpAdd, V, V);
    fill.pop(-7, V, "l0", -7, 0).pushL("l1", 1).pushI(1).binary(OpAdd, V, I).pop(-7, V, "l1", -7, 1).b("next");
    fill.label("end").pushL("l0", 0);
    std::string filled = Same(fill);
    EXPECT_NE(filled.find("bits 40e5e64000000000"), std::string::npos) << filled; // 44,850 = 0 + 1 + ... + 299
}

TEST_F(LoopFormsTest, CallsAndReturnsGiveWhatTheDispatchGives)
{
    // A script of two arguments that reads both and a local of its own; calls of it and of built-ins with
    // values, with an item that is no value, with fewer arguments than the built-in registered, with its
    // result dropped.
    Assembler script;
    script.pushL("l3", 3).pushB("argument0").binary(OpAdd, V, V).pushB("argument1").binary(OpAdd, V, V).ret(V);
    AddScript(0, script, "scr_sum");
    Assembler counting;
    counting.pushB("argument0").pushI(1).binary(OpAdd, V, I).pop(-7, V, "l3", -7, 3).pushL("l3", 3).ret(V);
    AddScript(1, counting, "scr_local");
    for (int l = 0; l < kOperandCount; ++l) {
        SCOPED_TRACE(kOperandNames[l]);
        const std::vector<std::function<void(Assembler&)>> bodies = {
            [](Assembler& a) { a.pushL("l0", 0).pushD(2).conv(D, V).call("scr_sum", 2); },
            [](Assembler& a) { a.pushL("l0", 0).pushD(2).conv(D, V).call("scr_local", 2).popz(V).pushI(0).conv(I, V).call("scr_local", 1); },
            [](Assembler& a) { a.pushL("l0", 0).pushI(2).call("scr_sum", 2); },
            [](Assembler& a) { a.pushL("l0", 0).pushD(2).conv(D, V).call("t_mix", 2); },
            [](Assembler& a) { a.pushL("l0", 0).pushI(2).call("t_mix", 2); },
            [](Assembler& a) { a.pushL("l0", 0).call("t_mix", 1).popz(V).pushI(4); },
            [](Assembler& a) { a.pushL("l0", 0).call("t_int32", 1); },
            [](Assembler& a) { a.call("t_int32", 0); },
        };
        for (size_t b = 0; b < bodies.size(); ++b) {
            SCOPED_TRACE(b);
            Assembler a;
            Give(a, 0, Operand(l));
            bodies[b](a);
            Same(a);
        }
        // Ten arguments (more than a call's record keeps in itself): the last and the first read back.
        {
            Assembler many;
            many.pushB("argument9").pushB("argument0").binary(OpSub, V, V).ret(V);
            AddScript(3, many, "scr_many");
            Assembler a;
            Give(a, 0, Operand(l));
            for (int k = 9; k >= 1; --k) a.pushD(k * 10).conv(D, V);
            a.pushL("l0", 0).call("scr_many", 10);
            Same(a);
        }
        // argument0 and argument1 pushed and returned as they came, and one past those given.
        for (const char* which : {"argument0", "argument1", "argument2"}) {
            Assembler echo;
            echo.pushB(which).ret(V);
            AddScript(2, echo, "scr_echo");
            Assembler a;
            Give(a, 0, Operand(l));
            a.pushD(1).conv(D, V).pushL("l0", 0).call("scr_echo", 2);
            Same(a);
        }
    }
}

TEST_F(LoopFormsTest, ABudgetThatEndsInsideARunLeavesWhatTheInstructionsBeforeItLeft)
{
    // Each run worked as one step, stopped after every count of its instructions.
    Assembler runs;
    Give(runs, 0, kReal);
    runs.pushL("l0", 0).pushI(3).binary(OpAdd, V, I).pop(-7, V, "l0", -7, 0);                 // x += 3
    runs.label("head").pushL("l0", 0).pushI(9).set(1, V, I).bf("out");                       // while (x < 9)
    runs.pushL("l0", 0).pushI(2).binary(OpMul, V, I).pop(-7, V, "l1", -7, 1).pushL("l1", 1);  // y = x * 2
    runs.pushI(1).set(5, V, I).bt("out").pushL("l0", 0).conv(V, I).call("t_int32", 1).popz(V).b("head");
    runs.label("out").pushL("l0", 0);
    for (uint64_t budget = 1; budget <= 40; ++budget) {
        SCOPED_TRACE(budget);
        Same(runs, budget);
    }
}

TEST_F(LoopFormsTest, ACalledScriptsLocalsStartUnsetEveryCall)
{
    // The locals of one call are never the next call's: the second call reads its local before setting
    // it, which is the error, even though the first call left a value there.
    Assembler sets;
    sets.pushS("kept").pop(-7, S, "l3", -7, 3).pushI(1).conv(I, V).ret(V);
    AddScript(0, sets, "scr_sets");
    Assembler reads;
    reads.pushL("l3", 3).ret(V);
    AddScript(1, reads, "scr_reads");
    Assembler a;
    a.call("scr_sets", 0).popz(V).call("scr_reads", 0);
    std::string text = Same(a);
    EXPECT_NE(text.find("local variable"), std::string::npos) << text;
    EXPECT_EQ(VMStrings_LiveCount(), 0u);
    // Recursion: each level's locals are its own.
    Assembler fib; // scr_fib(n): n < 2 ? n : scr_fib(n - 1) + scr_fib(n - 2), with n kept in a local
    fib.pushB("argument0").pop(-7, V, "l3", -7, 3).pushL("l3", 3).pushI(2).set(1, V, I).bf("more").pushL("l3", 3).ret(V);
    fib.label("more").pushL("l3", 3).pushI(1).binary(OpSub, V, I).call("scr_fib", 1);
    fib.pushL("l3", 3).pushI(2).binary(OpSub, V, I).call("scr_fib", 1).binary(OpAdd, V, V).ret(V);
    AddScript(2, fib, "scr_fib");
    Assembler top;
    top.pushI(15).conv(I, V).call("scr_fib", 1);
    std::string fifteenth = Same(top);
    EXPECT_NE(fifteenth.find("bits 4083100000000000"), std::string::npos) << fifteenth; // 610
}

} // namespace
