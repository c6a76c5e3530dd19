// Value conversions shared by the built-in variable accessors (real, float, rounded, the three flag rules).
#pragma once
#include <cmath>
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/core/ValueConversion.h"

inline double Var_Real(const ScriptValue* v) { return Value_ToReal(const_cast<ScriptValue*>(v)); }
inline float Var_Float(const ScriptValue* v) { return static_cast<float>(Var_Real(v)); }
// Nearest integer, halves to even; out of range or not a number gives the processor's 0x80000000.
inline int32_t Var_RoundReal(double d)
{
    double r = std::nearbyint(d);
    return r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : INT32_MIN;
}
inline int32_t Var_Rounded(const ScriptValue* v) { return Var_RoundReal(Var_Real(v)); }
inline int32_t Var_RoundedFloat(const ScriptValue* v) { return Var_RoundReal(Var_Float(v)); }
inline bool Var_FlagNonZero(const ScriptValue* v) { return Var_RoundedFloat(v) != 0; }
inline bool Var_FlagOneOrMore(const ScriptValue* v) { return Var_Rounded(v) > 0; }
// Element 0..count-1 of a fixed array; any other index, the no-index marker too, selects element 0.
inline int32_t Var_Element(int32_t index, int32_t count) { return index >= 0 && index < count ? index : 0; }

inline bool Var_PutReal(ScriptValue* out, double d)
{
    Value_SetReal(out, d);
    return true;
}
inline bool Var_PutString(ScriptValue* out, const char* text)
{
    Value_SetString(out, text ? text : "");
    return true;
}
