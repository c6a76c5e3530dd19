// Type conversions of the object model.
#include "runner/scriptobj/Conversions.h"

#include <cmath>
#include <cstring>

#include "runner/core/RuntimeError.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/NumberToText.h"
#include "runner/scriptobj/ScriptObjState.h"
#include "runner/scriptobj/Properties.h"

namespace {
// Bools are left out, although they keep their value in the real field too.
bool IsNumberKind(uint32_t k) { return k == VALUE_REAL || k == VALUE_INT32 || k == VALUE_INT64; }

// Only for the three number kinds; any other kind would be read as a real. Large 64-bit integers
// lose digits: 9007199254740993 becomes 9007199254740992.
double NumberOf(const ScriptValue* v)
{
    switch (v->Kind()) {
    case VALUE_INT32: return v->i32;
    case VALUE_INT64: return static_cast<double>(v->i64);
    default: return v->real;
    }
}

// ToNumber, then the integer part modulo 2^bits as an unsigned number (NaN, infinities and zeros give 0).
// The modulo is taken on the real, so magnitudes past the 64-bit range wrap as they should.
int Modular(ScriptValue* value, double* out, int bits)
{
    ScriptValue n = Value_MakeReal(0.0);
    int status = JS_ToNumber(&n, value);
    *out = 0.0;
    // A failed conversion leaves the output at 0 and hands the status on; ToInt32 and ToUint32
    // then don't touch their result.
    if (status != JS_STATUS_DONE) return status;
    double d = n.real;
    if (!std::isfinite(d) || d == 0.0) return status;
    const double modulus = bits == 32 ? 4294967296.0 : 65536.0;
    // fmod keeps the sign of its first operand, so negative remainders are moved up by one
    // modulus. For 32 bits, -1 becomes 4294967295, and 4294967298.7 is first cut to 4294967298 and
    // then gives 2.
    double m = std::fmod(std::trunc(d), modulus);
    if (m < 0) m += modulus;
    *out = m + 0.0; // no negative zero
    return status;
}
} // namespace

// Until this is called with real constructors, F_JS_ToObject can't wrap numbers, strings or bools
// and returns failure.
void JS_SetWrapperConstructors(const JSWrapperConstructors& constructors) { g_ScriptObj.wrappers = constructors; }

bool JS_ToBoolean(const ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_INT32:
    case VALUE_INT64: {
        double d = NumberOf(value);
        // The self comparison is false only for NaN, which therefore counts as false, as does zero
        // of either sign.
        return d == d && d != 0.0;
    }
    case VALUE_STRING: {
        const char* t = Value_GetStringText(value);
        // Only the length matters: an empty string is false, while "0" and "false" are true.
        return t && *t;
    }
    case VALUE_OBJECT: return true;
    case VALUE_BOOL: return value->real != 0.0;
    case VALUE_UNDEFINED:
    case VALUE_NULL: return false;
    default:
        Code_RuntimeError("unhandled type (%d) for JS_ToBoolean", static_cast<int>(value->Kind()));
        return false;
    }
}

double JS_ToInteger(ScriptValue* value)
{
    ScriptValue n = Value_MakeReal(0.0);
    JS_ToNumber(&n, value);
    // The status of the conversion isn't looked at; a result that isn't a real counts as 0.
    double d = n.Kind() == VALUE_REAL ? n.real : 0.0;
    if (d != d) return 0.0;
    // Infinities and zeros go back unchanged, so a negative zero keeps its sign here, unlike in
    // the modular conversions.
    if (std::isinf(d) || d == 0.0) return d;
    return std::trunc(d);
}

int JS_ToInt32(ScriptValue* out, ScriptValue* value)
{
    double u = 0.0;
    int status = Modular(value, &u, 32);
    if (status != JS_STATUS_DONE) return status;
    // The upper half of the unsigned range stands for negative numbers: 3000000000 becomes
    // 3000000000 - 4294967296 = -1294967296.
    Value_SetReal(out, u >= 2147483648.0 ? u - 4294967296.0 : u);
    return status;
}

int JS_ToUint32(ScriptValue* out, ScriptValue* value)
{
    double u = 0.0;
    int status = Modular(value, &u, 32);
    if (status != JS_STATUS_DONE) return status;
    Value_SetReal(out, u);
    return status;
}

// Unlike the 32-bit versions this reports no status: a failed conversion stores 0. 65537 gives 1
// and -1 gives 65535.
void JS_ToUint16(ScriptValue* out, ScriptValue* value)
{
    double u = 0.0;
    Modular(value, &u, 16);
    Value_SetReal(out, u);
}

// The output is cleared before the value is read, so the two must not be the same variable. When
// an object can't be converted the output stays unset and the status tells why.
int JS_ToString(ScriptValue* out, ScriptValue* value)
{
    Value_Release(out);
    out->kind = VALUE_UNSET;
    out->flags = 0;
    out->i64 = 0;
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_INT32:
    case VALUE_INT64: {
        double d = NumberOf(value);
        char buffer[256];
        // Tested first so that negative zero also prints as "0", without a sign.
        if (d == 0.0) Value_InitString(out, "0");
        else if (Number_FormatShortest(buffer, d, 0, sizeof buffer)) Value_InitString(out, buffer);
        else Value_InitString(out, "NaN");
        return JS_STATUS_DONE;
    }
    case VALUE_STRING: Value_CopyInto(out, value); out->flags = 0; return JS_STATUS_DONE;
    case VALUE_UNDEFINED: Value_InitString(out, "undefined"); return JS_STATUS_DONE;
    case VALUE_NULL: Value_InitString(out, "null"); return JS_STATUS_DONE;
    case VALUE_BOOL: Value_InitString(out, value->real != 0.0 ? "true" : "false"); return JS_STATUS_DONE;
    case VALUE_OBJECT: {
        ScriptValue primitive = Value_MakeUndefined();
        // The string hint makes toString run before valueOf. On success the outcome is a
        // primitive, so the call below goes only one level deep.
        int status = F_JS_ToPrimitive(&primitive, value, VALUE_STRING);
        if (status == JS_STATUS_DONE) status = JS_ToString(out, &primitive);
        Value_Free(&primitive);
        return status;
    }
    default: Value_InitString(out, "[[unknown]]"); return JS_STATUS_DONE;
    }
}

bool JS_IsPrimitive(const ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL: case VALUE_STRING: case VALUE_UNDEFINED: case VALUE_INT32:
    case VALUE_INT64: case VALUE_NULL: case VALUE_BOOL: return true;
    default: return false;
    }
}

int F_JS_ToPrimitive(ScriptValue* out, ScriptValue* value, uint32_t preferred)
{
    if (JS_IsPrimitive(value)) {
        Value_Assign(out, value);
        return JS_STATUS_DONE;
    }
    if (Value_IsObject(value)) return JS_Object_DefaultValue(value->obj, out, preferred);
    Code_RuntimeError("unhandled type for F_JS_ToPrimitive");
    return JS_STATUS_FAILED;
}

// Tries the object's two conversion methods in order and takes the first primitive one returns.
// The output is written only on success.
int JS_Object_DefaultValue(QZObjectBase* object, ScriptValue* out, uint32_t preferred)
{
    // Without a string or number hint, a Date prefers toString and other objects prefer valueOf. A
    // number hint puts valueOf first for a Date too.
    bool stringFirst = preferred == VALUE_STRING || (!IsNumberKind(preferred) && JS_HasClass(object, "Date"));
    const char* order[2] = {stringFirst ? "toString" : "valueOf", stringFirst ? "valueOf" : "toString"};
    for (const char* name : order) {
        ScriptValue f;
        JS_GetPropertyValue(object, &f, name);
        // A missing or non-callable method is skipped, and the other one still gets its turn.
        if (!JS_IsCallable(&f)) continue;
        ScriptValue result = Value_MakeUndefined();
        // An exception ends the search at once; the second method must not run while one is on its
        // way to a handler.
        if (JS_CallFunction(object, &result, f.obj, 0, nullptr) == JS_STATUS_THROWING) {
            Value_Free(&result);
            return JS_STATUS_THROWING;
        }
        // Ownership of the primitive moves to the output, so it isn't freed here. An object result
        // is freed below and the next method is tried.
        if (JS_IsPrimitive(&result)) {
            Value_Release(out);
            *out = result;
            return JS_STATUS_DONE;
        }
        Value_Free(&result);
    }
    return JS_STATUS_FAILED;
}

int JS_ToPrimitiveNumber(ScriptValue* out, ScriptValue* object) { return F_JS_ToPrimitive(out, object, VALUE_REAL); }

// Primitives are wrapped by calling the matching constructor with the value as its only argument.
// Undefined and null fail without raising anything, so the caller must report it, as the for-in
// hook does with a type error.
int F_JS_ToObject(ScriptValue* out, ScriptValue* value)
{
    JSNativeFn make = nullptr;
    switch (value->Kind()) {
    case VALUE_REAL: case VALUE_INT32: case VALUE_INT64: make = g_ScriptObj.wrappers.number; break;
    case VALUE_STRING: make = g_ScriptObj.wrappers.string; break;
    case VALUE_BOOL: make = g_ScriptObj.wrappers.boolean; break;
    case VALUE_OBJECT: Value_Assign(out, value); return JS_STATUS_DONE;
    case VALUE_UNDEFINED: case VALUE_NULL: return JS_STATUS_FAILED;
    default:
        Code_RuntimeError("unhandled type (%d) for F_JS_ToObject", static_cast<int>(value->Kind()));
        return JS_STATUS_FAILED;
    }
    if (!make) return JS_STATUS_FAILED; // the wrapper objects are not set up
    make(*out, nullptr, nullptr, 1, value);
    // The constructor returns no status, so success is judged by whether it left an object in the
    // output.
    return Value_IsObject(out) ? JS_STATUS_DONE : JS_STATUS_FAILED;
}

// Either slot is enough, one for script functions and one for native ones; null gives false. Both
// typeof and JS_IsCallable rest on this test.
bool JS_HasCallSlot(const QZObjectBase* object)
{
    return object && (JS_FindInternal(object, "[[Call_Script]]") || JS_FindInternal(object, "[[Call_Cpp]]"));
}

// Unset counts as not callable without an error, while kinds not listed here raise a runtime error
// before giving false.
bool JS_IsCallable(const ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_OBJECT: return JS_HasCallSlot(value->obj);
    case VALUE_REAL: case VALUE_STRING: case VALUE_UNDEFINED: case VALUE_UNSET:
    case VALUE_INT32: case VALUE_INT64: case VALUE_NULL: case VALUE_BOOL: return false;
    default: Code_RuntimeError("unhandled type for JS_IsCallable"); return false;
    }
}
