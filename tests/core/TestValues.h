// Test support: the values tests pass to built-ins and objects (a number, a text, undefined).
#pragma once
#include "runner/core/ScriptValue.h"

inline ScriptValue Num(double d) { return Value_MakeReal(d); }
// A new text value; the caller releases it (or hands it to what takes it over).
inline ScriptValue Str(const char* text)
{
    ScriptValue v = Value_MakeUndefined();
    Value_InitString(&v, text);
    return v;
}
inline ScriptValue Undef() { return Value_MakeUndefined(); }
