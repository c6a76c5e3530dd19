// Calls a built-in by name through the call gate, as compiled code does. The arguments are released after
// the call; the result is the caller's to release.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "tests/core/TestValues.h"

// A real argument (N and R are both in use for it).
inline ScriptValue N(double v) { return Value_MakeReal(v); }
inline ScriptValue R(double v) { return Value_MakeReal(v); }
// A text argument: Str by its short name (the caller releases it, or hands it to the call).
inline ScriptValue S(const char* text) { return Str(text); }

inline ScriptValue CallBuiltinByName(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr,
                                     CInstance* other = nullptr)
{
    int32_t number = -1;
    EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
    std::vector<ScriptValue*> pointers;
    for (ScriptValue& a : args) pointers.push_back(&a);
    ScriptValue result = Value_MakeUndefined();
    if (number >= 0)
        Code_CallBuiltin(self, other, result, static_cast<int32_t>(args.size()), number,
                         pointers.empty() ? nullptr : pointers.data());
    for (ScriptValue& a : args) Value_Free(&a);
    return result;
}

// The real a built-in answered (NaN for any other kind); frees the result.
inline double RealResult(ScriptValue result)
{
    double out = result.Kind() == VALUE_REAL ? result.real : NAN;
    Value_Free(&result);
    return out;
}
