// Value comparison: one rule per pair of kinds, chosen through a 15 x 15 table with a default entry.
#include "runner/ds/ValueCompare.h"

#include <cmath>
#include <cstring>

#include "runner/core/Hashing.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSValueSeams.h"


namespace {

// Orders two script values and hashes them as map keys. Value_Compare uses the two kinds as row
// and column of a function table, which is filled once during static initialisation and is
// constant afterwards. The rules for mixed numeric pairs look at each operand's own kind, so one
// function serves both orders of a pair. The hash does not go through the table and has its own
// choice by kind.
constexpr uint32_t kKinds = 15; // real .. iterator; the unset marker falls to the default rule

int32_t Sign(bool less, bool equal) { return equal ? 0 : (less ? -1 : 1); }

template <typename T> int32_t IntCompare(T a, T b) { return a < b ? -1 : (a == b ? 0 : 1); }

// Truncation toward zero that never leaves the target range (NaN gives 0).
int64_t TruncInt64(double d)
{
    if (std::isnan(d)) return 0;
    // The literal rounds to 2^63 as a double, the first value that does not fit, so the test must
    // be >= to keep the cast below defined.
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}

int32_t TruncInt32(double d)
{
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(d);
}

// Whatever is not an int32 is read from i64, so callers must pass integer kinds.
int64_t AsInt64(const ScriptValue* v) { return v->Kind() == VALUE_INT32 ? v->i32 : v->i64; }

int32_t RealReal(const ScriptValue* a, const ScriptValue* b, double eps)
{
    double d = a->real - b->real;
    // The bound is inclusive, and equality does not carry over: with eps 0.5, 1.0 equals 1.5 and
    // 1.5 equals 2.0, yet 1.0 against 2.0 gives -1.
    if (eps >= std::fabs(d)) return 0;
    return d < 0 ? -1 : 1; // a NaN difference gives 1
}

int32_t RealInt32(const ScriptValue* a, const ScriptValue* b, double eps)
{
    // Both sides are narrowed to float before subtracting, so int32 16777217 becomes 16777216 and
    // equals the real 16777216.
    float fa = a->Kind() == VALUE_INT32 ? static_cast<float>(a->i32) : static_cast<float>(a->real);
    float fb = b->Kind() == VALUE_INT32 ? static_cast<float>(b->i32) : static_cast<float>(b->real);
    float d = fa - fb;
    if (eps >= std::fabs(d)) return 0;
    return d < 0 ? -1 : 1;
}

// real/int64 and bool/int64: the double side truncated to 64 bits.
int32_t RealInt64(const ScriptValue* a, const ScriptValue* b, double)
{
    // Epsilon plays no part here: a real 5.9 truncates to 5 and equals int64 5.
    int64_t ia = a->Kind() == VALUE_INT64 ? a->i64 : TruncInt64(a->real);
    int64_t ib = b->Kind() == VALUE_INT64 ? b->i64 : TruncInt64(b->real);
    return IntCompare(ia, ib);
}

int32_t BoolInt32(const ScriptValue* a, const ScriptValue* b, double)
{
    int32_t ia = a->Kind() == VALUE_INT32 ? a->i32 : TruncInt32(a->real);
    int32_t ib = b->Kind() == VALUE_INT32 ? b->i32 : TruncInt32(b->real);
    return IntCompare(ia, ib);
}

int32_t IntInt(const ScriptValue* a, const ScriptValue* b, double) { return IntCompare(AsInt64(a), AsInt64(b)); }

int32_t StringString(const ScriptValue* a, const ScriptValue* b, double)
{
    // A missing string object gives 1 on either side, whereas an object without text compares as
    // the empty string.
    if (!a->str || !b->str) return 1;
    const char* ta = a->str->text ? a->str->text : "";
    const char* tb = b->str->text ? b->str->text : "";
    int r = strcmp(ta, tb); // unsigned byte order
    return Sign(r < 0, r == 0);
}

int32_t PtrPtr(const ScriptValue* a, const ScriptValue* b, double)
{
    auto pa = reinterpret_cast<uintptr_t>(a->ptr);
    auto pb = reinterpret_cast<uintptr_t>(b->ptr);
    return IntCompare(pa, pb);
}

int32_t UndefUndef(const ScriptValue*, const ScriptValue*, double) { return 0; }

// Never gives 0. A real on the left sorts before an unrelated kind and after it when swapped, but
// string against pointer gives 1 both ways, so this is no full ordering.
int32_t Unrelated(const ScriptValue* a, const ScriptValue*, double) { return a->Kind() == VALUE_REAL ? -1 : 1; }

using CompareRule = int32_t (*)(const ScriptValue*, const ScriptValue*, double);

struct PairRule {
    uint32_t a, b;
    CompareRule rule;
};

// The lookup is not symmetric, so a mixed pair needs a row for each order. Pairs left out, such as
// array with array, fall to Unrelated and do not compare equal.
constexpr PairRule kPairRules[] = {
    {VALUE_REAL, VALUE_REAL, RealReal},     {VALUE_REAL, VALUE_BOOL, RealReal},
    {VALUE_BOOL, VALUE_REAL, RealReal},     {VALUE_BOOL, VALUE_BOOL, RealReal},
    {VALUE_REAL, VALUE_INT32, RealInt32},   {VALUE_INT32, VALUE_REAL, RealInt32},
    {VALUE_REAL, VALUE_INT64, RealInt64},   {VALUE_INT64, VALUE_REAL, RealInt64},
    {VALUE_BOOL, VALUE_INT32, BoolInt32},   {VALUE_INT32, VALUE_BOOL, BoolInt32},
    {VALUE_BOOL, VALUE_INT64, RealInt64},   {VALUE_INT64, VALUE_BOOL, RealInt64},
    {VALUE_INT32, VALUE_INT32, IntInt},     {VALUE_INT32, VALUE_INT64, IntInt},
    {VALUE_INT64, VALUE_INT32, IntInt},     {VALUE_INT64, VALUE_INT64, IntInt},
    {VALUE_STRING, VALUE_STRING, StringString}, {VALUE_PTR, VALUE_PTR, PtrPtr},
    {VALUE_UNDEFINED, VALUE_UNDEFINED, UndefUndef},
};

struct RuleTable {
    CompareRule rules[kKinds * kKinds];
    RuleTable()
    {
        for (auto& r : rules) r = Unrelated;
        // Must use the same row and column formula as Value_Compare; kinds 2 and 3 land at 2 * 15
        // + 3 = 33. Listed kinds have to stay below kKinds.
        for (const PairRule& p : kPairRules) rules[p.a * kKinds + p.b] = p.rule;
    }
};

const RuleTable kRuleTable;

} // namespace

int32_t Value_Compare(const ScriptValue* a, const ScriptValue* b, double epsilon)
{
    uint32_t ka = a->Kind(), kb = b->Kind();
    // Keeps an out-of-range kind from indexing past the table.
    if (ka >= kKinds || kb >= kKinds) return Unrelated(a, b, epsilon);
    return kRuleTable.rules[ka * kKinds + kb](a, b, epsilon);
}

// A negative tolerance would fail the eps >= |d| test even for identical numbers.
void DS_SetPrecision(double x) { g_DS.settings.precision = std::fabs(x); }

uint32_t DS_HashKey(const ScriptValue* v)
{
    switch (v->Kind()) {
    case VALUE_STRING:
        return CRC32_String(v->str && v->str->text ? v->str->text : "");
    case VALUE_ARRAY:
    case VALUE_PTR:
    case VALUE_VEC3:
    case VALUE_OBJECT:
    case VALUE_VEC4:
    case VALUE_MATRIX:
    case VALUE_ACCESSOR:
        // Hashes the eight payload bytes, so these kinds are filed by reference and not by
        // contents.
        return CRC32_Data(&v->i64, sizeof(v->i64));
    case VALUE_UNDEFINED:
    case VALUE_UNSET:
        return 0;
    default: {
        // Numeric kinds are hashed as doubles, so int32 5 and real 5.0 get the same hash. Numbers
        // that are equal merely within epsilon are hashed from different bytes.
        double d = DS_ValueToReal(v);
        return CRC32_Data(&d, sizeof(d));
    }
    }
}
