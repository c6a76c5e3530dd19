// Single-value conversions: by kind, with the error texts that name the target type.
#include "runner/core/ValueConversion.h"

#include "runner/core/Hashing.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"

#include <cstdlib>

namespace {
// The element an array converts: [0, 0], made when missing; null when none can be had.
ScriptValue* FirstElement(ScriptValue* value) { return Value_ArrayElementForWrite(value, 0); }

// The decimal text conversion of a 32-bit C library: out-of-range texts saturate at the 32-bit limits.
int32_t TextToInt32(const char* text)
{
    // strtoll needs a real string, so a value without text is caught here and counts as 0.
    if (!text) return 0;
    // Parsing stops at the first character that is not part of the number: "12.9" gives 12 and
    // "abc" gives 0. The 64-bit result leaves room to see the overflow, so "3000000000" ends at
    // 2147483647.
    long long v = strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}
}

// A bool keeps its payload in the same double as a real, so both are read alike. Pointers and
// objects have no case here and end in the type error.
double Value_ToReal(ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return value->real;
    case VALUE_STRING: {
        const char* text = Value_GetStringText(value);
        return text ? strtod(text, nullptr) : 0.0;
    }
    case VALUE_ARRAY: {
        ScriptValue* first = FirstElement(value);
        // The element goes through the whole conversion again, so an array nested in [0, 0] is
        // followed down to its own first element.
        return first ? Value_ToReal(first) : 0.0;
    }
    case VALUE_UNDEFINED: return 0.0;
    case VALUE_INT32: return value->i32;
    case VALUE_INT64: return static_cast<double>(value->i64);
    case VALUE_UNSET: Code_RuntimeError("REAL argument is unset"); return 0.0;
    default: Code_RuntimeError("REAL argument incorrect type %d", value->Kind()); return 0.0;
    }
}

int32_t Value_ToInt32(ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL:
    // Unlike text, a large real wraps: 3000000000.0 gives -1294967296, where the string
    // "3000000000" gives 2147483647.
    case VALUE_BOOL: return Real_TruncToInt32(value->real);
    case VALUE_STRING: return TextToInt32(Value_GetStringText(value));
    case VALUE_ARRAY: {
        ScriptValue* first = FirstElement(value);
        return first ? Value_ToInt32(first) : 0;
    }
    case VALUE_PTR: return static_cast<int32_t>(reinterpret_cast<uintptr_t>(value->ptr));
    case VALUE_UNDEFINED: return 0;
    case VALUE_INT32: return value->i32;
    // Keeps the low 32 bits, so 4294967297 becomes 1.
    case VALUE_INT64: return static_cast<int32_t>(value->i64);
    case VALUE_UNSET: Code_RuntimeError("I32 argument is unset"); return 0;
    default: Code_RuntimeError("I32 argument incorrect type %d", value->Kind()); return 0;
    }
}

int64_t Value_ToInt64(ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: return Real_TruncToInt64(value->real);
    case VALUE_STRING: {
        const char* text = Value_GetStringText(value);
        return text ? strtoll(text, nullptr, 10) : 0;
    }
    case VALUE_ARRAY: {
        ScriptValue* first = FirstElement(value);
        return first ? Value_ToInt64(first) : 0;
    }
    case VALUE_PTR: return static_cast<int64_t>(reinterpret_cast<intptr_t>(value->ptr));
    case VALUE_UNDEFINED: return 0;
    case VALUE_INT32: return value->i32;
    case VALUE_INT64: return value->i64;
    case VALUE_UNSET: Code_RuntimeError("I64 argument is unset"); return 0;
    default: Code_RuntimeError("I64 argument incorrect type %d", value->Kind()); return 0;
    }
}

// Text is read as hexadecimal here, not decimal as in the integer conversions: "10" gives 16.
int64_t Value_ToPointer(ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL:
    // The step through uint32_t prevents sign extension: -1.0 truncates to -1 and comes out as
    // 4294967295, not as a negative 64-bit value.
    case VALUE_BOOL: return static_cast<uint32_t>(Real_TruncToInt64(value->real));
    case VALUE_STRING: {
        const char* text = Value_GetStringText(value);
        return text ? static_cast<uint32_t>(strtoull(text, nullptr, 16)) : 0;
    }
    case VALUE_ARRAY: {
        ScriptValue* first = FirstElement(value);
        return first ? Value_ToPointer(first) : 0;
    }
    case VALUE_PTR: return static_cast<int64_t>(reinterpret_cast<intptr_t>(value->ptr));
    case VALUE_UNDEFINED: return 0;
    case VALUE_INT32: return static_cast<uint32_t>(value->i32);
    case VALUE_INT64: return static_cast<uint32_t>(value->i64);
    case VALUE_UNSET: Code_RuntimeError("PTR argument is unset"); return 0;
    default: Code_RuntimeError("PTR argument incorrect type %d", value->Kind()); return 0;
    }
}

// Equal hashes do not prove equal values: the reals 1.2 and 1.9 both give 1, as does the int32 1.
// A lookup by this hash still has to compare the keys themselves.
uint32_t Value_GetHash(const ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_REAL: return static_cast<uint32_t>(Real_TruncToInt32(value->real));
    case VALUE_STRING: return value->str ? CRC32_String(value->str->text) : 0;
    case VALUE_ARRAY:
        // The hash follows the address of the row block, not the contents: two arrays with equal
        // items differ, and one array's hash changes when its rows are reallocated elsewhere.
        return value->arr ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(value->arr->rows)) : 0;
    case VALUE_UNDEFINED: return 0;
    // After the report this returns the payload bits, while the other conversions answer 0 for an
    // unset value.
    case VALUE_UNSET: Code_RuntimeError("HASH argument is unset"); return static_cast<uint32_t>(value->i32);
    default: return static_cast<uint32_t>(value->i32);
    }
}
