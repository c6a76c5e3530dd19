// Single-value conversions of compiled code and the runtime: to real, 32- and 64-bit integers, pointer, hash.
#pragma once
#include <cmath>
#include <cstdint>

struct ScriptValue;

// Truncation toward zero that never traps: NaN gives 0, values past the 64-bit range saturate.
inline int64_t Real_TruncToInt64(double d)
{
    if (!(d == d)) return 0;
    if (d >= 9223372036854775808.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}
// The low 32 bits of the 64-bit truncation.
inline int32_t Real_TruncToInt32(double d) { return static_cast<int32_t>(static_cast<uint32_t>(Real_TruncToInt64(d))); }
// Truncation toward zero that keeps to the 32-bit range (NaN gives 0): for coordinates, where wrapping
// round would put a far view on the other side of the world.
inline int32_t Real_ClampToInt32(double d)
{
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(d);
}

// Each conversion reports a kind it cannot take ("REAL argument incorrect type %d", "... is unset" and the
// I32, I64 and PTR forms) and then answers 0. An array converts its element [0, 0], which it makes and
// copies first as any write would; that is why the value is not const.
double  Value_ToReal(ScriptValue* value);
int32_t Value_ToInt32(ScriptValue* value);
int64_t Value_ToInt64(ScriptValue* value);
// A pointer value gives its pointer; every other source gives a 32-bit value (zero-extended).
int64_t Value_ToPointer(ScriptValue* value);

// The 32-bit hash that keyed variable lists use: real truncated, string CRC-32 of its text (0 without a
// holder), array the address of its row block, undefined 0, anything else its first 4 payload bytes.
uint32_t Value_GetHash(const ScriptValue* value);
