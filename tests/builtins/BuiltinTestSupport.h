// Test support: registers the families and calls built-ins by name through the call gate, as compiled code does.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "runner/builtins/DateTime.h"
#include "tests/core/CallByName.h"
#include "runner/builtins/MathBuiltins.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "tests/core/TestValues.h"

inline ScriptValue OfKind(uint32_t kind, int64_t payload = 0)
{
    ScriptValue v;
    v.i64 = payload;
    v.flags = 0;
    v.kind = kind;
    return v;
}
// A new reference to the value (for passing a shared string or array).
inline ScriptValue Ref(const ScriptValue& value)
{
    ScriptValue v;
    Value_CopyInto(&v, &value);
    return v;
}

// A built-in's result, released when it goes.
class Result {
public:
    Result() : value_(Value_MakeUndefined()) {}
    Result(Result&& other) noexcept : value_(other.value_) { other.value_ = Value_MakeUndefined(); }
    Result& operator=(Result&&) = delete;
    ~Result() { Value_Free(&value_); }
    ScriptValue& value() { return value_; }
    uint32_t kind() const { return value_.kind; }
    double real() const
    {
        EXPECT_EQ(value_.Kind(), VALUE_REAL);
        return value_.real;
    }
    std::string text() const
    {
        EXPECT_EQ(value_.Kind(), VALUE_STRING);
        const char* t = Value_GetStringText(&value_);
        return t ? t : "";
    }

private:
    ScriptValue value_;
};

// Calls the built-in of that name with the arguments, which it then releases.
inline Result Call(const char* name, std::initializer_list<ScriptValue> list)
{
    Result result;
    result.value() = CallBuiltinByName(name, std::vector<ScriptValue>(list));
    return result;
}

inline double Real(const char* name, std::initializer_list<ScriptValue> list) { return Call(name, list).real(); }
inline std::string Text(const char* name, std::initializer_list<ScriptValue> list) { return Call(name, list).text(); }

// Registers the maths and date families once per suite, as the start-up does.
class BuiltinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Code_Function_Free();
        InitMathFunctions();
        InitDateFunctions();
    }
    static void TearDownTestSuite() { Code_Function_Free(); }
};
