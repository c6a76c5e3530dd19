// Operator tests: built-ins that make values of any kind and that read the raw top item of the running
// stack, and the fixture that runs one operator's code and describes what it left.
#pragma once
#include "tests/vm/VMTestSupport.h"

#include <cstring>

#include "runner/vm/VMHandlers.h"
#include "runner/vm/VMStack.h"

namespace optest {

using namespace datafile;

// The top item of the stack when t_peek ran: "<bytes> <type> <payload>", e.g. "8 real 3.5",
// "4 string \"abcd\" 4", "16 value int64 5".
inline std::string g_peeked;
inline int32_t g_peekedRefs = -1; // the reference count of a peeked string

inline std::string Number(double d)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

inline std::string Describe(const ScriptValue& v)
{
    switch (v.kind) {
    case VALUE_REAL: return "real " + Number(v.real);
    case VALUE_BOOL: return "bool " + Number(v.real);
    case VALUE_INT32: return "int32 " + std::to_string(v.i32);
    case VALUE_INT64: return "int64 " + std::to_string(v.i64);
    case VALUE_UNDEFINED: return "undefined";
    case VALUE_STRING: {
        const char* text = Value_GetStringText(&v);
        return "string \"" + std::string(text ? text : "") + "\" " + std::to_string(v.str ? v.str->length : -1);
    }
    default: return "kind " + std::to_string(v.kind);
    }
}

inline void T_Peek(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue*)
{
    const VMStack& s = VM_CurrentFrame()->stack;
    size_t top = s.Top();
    g_peekedRefs = -1;
    Value_SetReal(&r, 0);
    if (top == 0) {
        g_peeked = "<empty>";
        return;
    }
    auto word = [&](size_t at) { return s.WordAt(at); };
    auto eight = [&]() {
        uint32_t halves[2] = {word(top - 2), word(top - 1)};
        int64_t bits;
        memcpy(&bits, halves, 8);
        return bits;
    };
    switch (s.TagAt(top - 1)) {
    case VM_TAG_REAL1: {
        int64_t bits = eight();
        double d;
        memcpy(&d, &bits, 8);
        g_peeked = "8 real " + Number(d);
        return;
    }
    case VM_TAG_INT64_1: g_peeked = "8 int64 " + std::to_string(eight()); return;
    case VM_TAG_INT32: g_peeked = "4 int32 " + std::to_string(static_cast<int32_t>(word(top - 1))); return;
    case VM_TAG_BOOL: g_peeked = "4 bool " + std::to_string(static_cast<int32_t>(word(top - 1))); return;
    case VM_TAG_FLOAT: {
        uint32_t bits = word(top - 1);
        float f;
        memcpy(&f, &bits, 4);
        g_peeked = "4 float " + Number(f);
        return;
    }
    case VM_TAG_STRING: {
        RefString* holder = VMStrings_Peek(word(top - 1));
        g_peeked = holder ? "4 string \"" + std::string(holder->text ? holder->text : "") + "\" " + std::to_string(holder->length)
                          : "4 stale string";
        g_peekedRefs = holder ? holder->refCount : -1;
        return;
    }
    case VM_TAG_VALUE3: {
        ScriptValue v;
        uint32_t words[4] = {word(top - 4), word(top - 3), word(top - 2), word(top - 1)};
        memcpy(&v, words, 16);
        g_peeked = "16 value " + Describe(v);
        if (v.kind == VALUE_STRING && v.str) g_peekedRefs = v.str->refCount;
        return;
    }
    default: g_peeked = "<other>"; return;
    }
}

// t_make(kind, payload): a value of any kind word (arrays hold the payload at [0], strings its text).
inline void T_Make(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* args)
{
    uint32_t kind = static_cast<uint32_t>(args[0].real);
    double payload = args[1].real;
    ScriptValue v{};
    switch (kind) {
    case VALUE_INT32: v.i32 = static_cast<int32_t>(payload); break;
    case VALUE_INT64: v.i64 = static_cast<int64_t>(payload); break;
    case VALUE_STRING: {
        Value_InitString(&v, Number(payload).c_str());
        break;
    }
    case VALUE_ARRAY: {
        ScriptValue element = Value_MakeReal(payload);
        v = Value_MakeUndefined();
        Value_SetIndexed(&v, &element, 0);
        v.arr->owner = nullptr;
        break;
    }
    case VALUE_PTR: v.ptr = nullptr; break;
    default: v.real = payload; break;
    }
    v.kind = kind;
    Value_Release(&r);
    r = v;
}

// The code that leaves a value of the kind word on the stack.
inline Assembler& PushMade(Assembler& a, uint32_t kind, double payload = 0)
{
    return a.pushD(payload).conv(D, V).pushD(kind).conv(D, V).call("t_make", 2);
}

class OperatorTest : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        Code_Function_Add("t_peek", T_Peek, 0, 0);
        Code_Function_Add("t_make", T_Make, 2, 0);
        g_peeked = "<not run>";
    }
    // Runs the code with a t_peek after it; what the top item was, and the error in error_.
    std::string Peek(Assembler a)
    {
        a.call("t_peek", 0);
        TestCode code(a);
        g_peeked = "<not run>";
        Run(code);
        return g_peeked;
    }
    // The error text a run of the code ended with.
    std::string ErrorOf(const Assembler& a)
    {
        TestCode code(a);
        Run(code);
        g_Core.pendingRoom = ROOM_NONE;
        return error_;
    }
};

} // namespace optest
