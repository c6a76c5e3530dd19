// Test support for the data structures: owned values, built-in calls and a fixture that empties the tables.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSState.h"
#include "runner/ds/ValueCompare.h"
#include "tests/core/ValueTestSupport.h"

// A value that releases what it holds.
struct Val {
    ScriptValue v = Value_MakeUndefined();
    Val() = default;
    Val(double d) { v = Value_MakeReal(d); }
    Val(int d) { v = Value_MakeReal(d); }
    Val(const char* text) { Value_InitString(&v, text); }
    Val(const Val& o) { Value_Assign(&v, &o.v); }
    Val& operator=(const Val& o)
    {
        Value_Assign(&v, &o.v);
        return *this;
    }
    ~Val() { Value_Free(&v); }
    static Val Int32(int32_t i)
    {
        Val r;
        r.v.kind = VALUE_INT32;
        r.v.i64 = 0;
        r.v.i32 = i;
        return r;
    }
    static Val Int64(int64_t i)
    {
        Val r;
        r.v.kind = VALUE_INT64;
        r.v.i64 = i;
        return r;
    }
    static Val Bool(bool b)
    {
        Val r;
        Value_SetBool(&r.v, b);
        return r;
    }
    const ScriptValue* operator&() const { return &v; }
    ScriptValue* operator&() { return &v; }
    uint32_t kind() const { return v.kind; }
    double real() const { return v.real; }
    std::string text() const
    {
        const char* t = Value_GetStringText(&v);
        return t ? t : "";
    }
};

// Calls a built-in as the gate would: bit copies of the arguments, a result that starts undefined.
inline Val Call(BuiltinFunction f, std::initializer_list<Val> args)
{
    std::vector<ScriptValue> raw;
    for (const Val& a : args) raw.push_back(a.v);
    Val result;
    f(result.v, nullptr, nullptr, static_cast<int>(raw.size()), raw.data());
    return result;
}

class DSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DS_ResetAll();
        g_DS.settings.precision = 1e-08;
    }
    void TearDown() override
    {
        DS_ResetAll();
        g_DS.settings.precision = 1e-08;
    }
    ErrorCapture errors;
};
