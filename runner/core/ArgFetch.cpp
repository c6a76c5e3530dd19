// Argument fetchers: accepted kinds, conversions and the errors that name the running built-in.
#include "runner/core/ArgFetch.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/TextToNumber.h"
#include "runner/core/ValueConversion.h"

#include <cmath>

namespace {
// Takes the zero-based index and prints it from 1, so index 0 is reported as argument 1. The
// format must have places for a name, a number and a kind, in that order.
void ReportKind(const char* format, int index, const ScriptValue& arg)
{
    Code_RuntimeError(format, Code_RunningBuiltinName(), index + 1, static_cast<int>(arg.Kind()));
}

constexpr const char* kRealError = "%s argument %d incorrect type (%d) expecting a Number (QZLR)";
constexpr const char* kInt32Error = "%s argument %d incorrect type (%d) expecting a Number (QZLI32)";
constexpr const char* kUInt32Error = "%s argument %d incorrect type (%d) expecting a Number (QZLU32)";
// Has no place for the kind, unlike its neighbours, which is why Arg_GetInt64 raises it directly
// instead of going through ReportKind.
constexpr const char* kInt64Error = "%s argument %d incorrect type expecting a Number";
constexpr const char* kFloatError = "%s argument %d incorrect type (%d) expecting a Number (QZLF)";
constexpr const char* kBoolError = "%s argument %d incorrect type (%d) expecting a Number (QZLB)";
constexpr const char* kPtrError = "%s argument %d incorrect type (%d) expecting a Number or Pointer";
constexpr const char* kStringError = "%s argument %d incorrect type (%d) expecting a String (QZLS)";

bool NeedsToNumber(const ScriptValue& arg) { return arg.Kind() == VALUE_STRING || arg.Kind() == VALUE_OBJECT; }

// ToNumber of a string or object argument into `number`; false (after the fetcher's error) when an object
// gives no primitive. The fetcher then reads `number` as a one-element argument list.
bool ConvertToNumber(const ScriptValue* args, int index, const char* format, ScriptValue* number)
{
    *number = Value_MakeReal(0.0);
    ScriptValue arg = args[index]; // a bit copy: arguments hold no references of their own
    // Working on the copy leaves the caller's const argument array as it was, and lets the error
    // below report the kind the argument came with.
    if (JS_ToNumber(number, &arg) == JS_STATUS_DONE) return true;
    ReportKind(format, index, args[index]);
    return false;
}

// Used before narrowing, because converting NaN or an infinity to an integer is undefined in C++.
double FiniteOrZero(double d) { return std::isfinite(d) ? d : 0.0; }
}

// The one numeric fetcher that hands NaN and infinities through unchanged. An int64 beyond 2^53 in
// magnitude may be rounded, since a double cannot hold each such integer.
double Arg_GetReal(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return arg.real;
    case VALUE_INT32: return arg.i32;
    case VALUE_INT64: return static_cast<double>(arg.i64);
    default: break;
    }
    if (NeedsToNumber(arg)) {
        ScriptValue number;
        // The second pass reads the converted value at index 0 and so follows the same numeric
        // cases as a direct argument. A failed conversion has already reported its error, so only
        // the fallback is left to return.
        return ConvertToNumber(args, index, kRealError, &number) ? Arg_GetReal(&number, 0) : 0.0;
    }
    ReportKind(kRealError, index, arg);
    return 0.0;
}

int32_t Arg_GetInt32(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return Real_TruncToInt32(FiniteOrZero(arg.real));
    case VALUE_INT32: return arg.i32;
    // Keeps the low 32 bits without a range check: 4294967301 (2^32 + 5) gives 5.
    case VALUE_INT64: return static_cast<int32_t>(arg.i64);
    default: break;
    }
    if (NeedsToNumber(arg)) {
        ScriptValue number;
        return ConvertToNumber(args, index, kInt32Error, &number) ? Arg_GetInt32(&number, 0) : 0;
    }
    ReportKind(kInt32Error, index, arg);
    return 0;
}

uint32_t Arg_GetUInt32(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL:
    // Goes through int64 because a negative double cast straight to an unsigned type is undefined.
    // This way -1.0 becomes -1 and then wraps to 0xFFFFFFFF, and 3000000000.0, too large for an
    // int32, keeps its value.
    case VALUE_BOOL: return static_cast<uint32_t>(Real_TruncToInt64(FiniteOrZero(arg.real)));
    case VALUE_INT32: return static_cast<uint32_t>(arg.i32);
    case VALUE_INT64: return static_cast<uint32_t>(arg.i64);
    default: break;
    }
    if (NeedsToNumber(arg)) {
        ScriptValue number;
        return ConvertToNumber(args, index, kUInt32Error, &number) ? Arg_GetUInt32(&number, 0) : 0;
    }
    ReportKind(kUInt32Error, index, arg);
    return 0;
}

int64_t Arg_GetInt64(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return Real_TruncToInt64(FiniteOrZero(arg.real));
    case VALUE_INT32: return arg.i32;
    case VALUE_INT64: return arg.i64;
    default: break;
    }
    if (NeedsToNumber(arg)) {
        ScriptValue number;
        return ConvertToNumber(args, index, kInt64Error, &number) ? Arg_GetInt64(&number, 0) : 0;
    }
    Code_RuntimeError(kInt64Error, Code_RunningBuiltinName(), index + 1);
    return 0;
}

float Arg_GetFloat(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return static_cast<float>(FiniteOrZero(arg.real));
    // A float holds 24 significant bits, so larger integers may round: 16777217 gives 16777216.
    case VALUE_INT32: return static_cast<float>(arg.i32);
    case VALUE_INT64: return static_cast<float>(arg.i64);
    default: ReportKind(kFloatError, index, arg); return 0.0f;
    }
}

// The threshold depends on the kind: a real 0.5 and an int32 -1 are both false, while a bool is
// true for anything but zero. Strings and objects are refused, not converted.
bool Arg_GetBool(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL: return arg.real > 0.5;
    case VALUE_BOOL: return arg.real != 0.0; // NaN counts as true
    case VALUE_INT32: return arg.i32 > 0;
    case VALUE_INT64: return arg.i64 > 0;
    default: ReportKind(kBoolError, index, arg); return false;
    }
}

intptr_t Arg_GetPtrOrInt(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    case VALUE_REAL: return Real_TruncToInt32(arg.real);
    case VALUE_PTR: return reinterpret_cast<intptr_t>(arg.ptr);
    case VALUE_INT32: return arg.i32;
    // The narrowing drops the high half before the sign is extended, so 0x1FFFFFFFF gives -1.
    case VALUE_INT64: return static_cast<int32_t>(arg.i64);
    // A numeric argument of -1 gives the same answer, so the result alone does not tell a caller
    // that the fetch failed.
    default: ReportKind(kPtrError, index, arg); return -1;
    }
}

const char* Arg_GetString(const ScriptValue* args, int index)
{
    const ScriptValue& arg = args[index];
    switch (arg.Kind()) {
    // Hands out the holder's own text, not a copy, so the pointer is good only as long as that
    // string lives.
    case VALUE_STRING: return arg.str ? arg.str->text : nullptr;
    // Callers must be ready for null even when no error was raised, here and for a null holder.
    case VALUE_OBJECT: return nullptr;
    default: ReportKind(kStringError, index, arg); return nullptr;
    }
}
