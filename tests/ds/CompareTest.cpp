// Value comparison across kinds, the precision and the key hash.
#include "tests/ds/DSTestSupport.h"

#include <cmath>

#include "runner/core/Hashing.h"
#include "runner/ds/DSState.h"

namespace {

struct CompareCase {
    // The name is added to the failure message, since all the cases run in one loop.
    const char* name;
    Val a, b;
    double epsilon;
    int32_t expected;
};

Val Ptr(uintptr_t p)
{
    Val r;
    r.v.kind = VALUE_PTR;
    // The whole 64-bit payload is zeroed before the pointer is stored, so no stale bytes remain
    // where pointers are narrower.
    r.v.i64 = 0;
    r.v.ptr = reinterpret_cast<void*>(p);
    return r;
}

TEST(ValueCompare, FollowsThePairRules)
{
    // The first pair differs by 5e-09, which is within 1e-08 but not within 1e-10. Real and int32
    // meet as floats, where 16777217 rounds to 16777216. Against an int64 the real is cut to a
    // whole number, so 5.9 equals 5.
    const CompareCase cases[] = {
        {"reals within precision", 1.0, 1.000000005, 1e-08, 0},
        {"reals beyond a finer tolerance", 1.0, 1.000000005, 1e-10, -1},
        {"tolerance zero needs exact reals", 1.0, 1.0, 0, 0},
        {"real and int32 as floats", 2.0, Val::Int32(2), 0, 0},
        {"real above int32", 0.1, Val::Int32(0), 0.05, 1},
        {"int32 rounds to the same float", Val::Int32(16777217), 16777216.0, 0, 0},
        {"real truncates against int64", 5.9, Val::Int64(5), 0, 0},
        {"int64 against truncated real", Val::Int64(5), 5.9, 0, 0},
        {"bool and int32", Val::Bool(true), Val::Int32(1), 0, 0},
        {"bool and real", Val::Bool(true), 1.0, 0, 0},
        {"bool and int64", Val::Bool(true), Val::Int64(2), 0, -1},
        {"int32 range", Val::Int32(2147483647), Val::Int32(-1), 0, 1},
        {"int32 and int64", Val::Int32(-3), Val::Int64(-3), 0, 0},
        {"strings by bytes", "abc", "abd", 0, -1},
        {"longer string after its prefix", "abc", "ab", 0, 1},
        {"upper case first", "B", "a", 0, -1},
        {"empty strings", "", "", 0, 0},
        {"real before string", 3.0, "3", 0, -1},
        {"string after real", "3", 3.0, 0, 1},
        {"int32 after string", Val::Int32(3), "3", 0, 1},
        {"string after int32", "3", Val::Int32(3), 0, 1},
        {"undefined equals undefined", Val(), Val(), 0, 0},
        {"undefined after real", Val(), 0.0, 0, 1},
        {"real before undefined", 0.0, Val(), 0, -1},
        {"same pointer", Ptr(0x1000), Ptr(0x1000), 0, 0},
        {"NaN difference", NAN, 1.0, 1e-08, 1},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(Value_Compare(&c.a, &c.b, c.epsilon), c.expected) << c.name;

    // Which of two different pointers comes first is left open; only a non-zero result that
    // changes sign with the order is required.
    Val p = Ptr(0x1000), q = Ptr(0x2000);
    EXPECT_EQ(Value_Compare(&p, &q, 0), -Value_Compare(&q, &p, 0)) << "pointer order is antisymmetric";
    EXPECT_NE(Value_Compare(&p, &q, 0), 0);
}

TEST(ValueCompare, AnArrayNeverEqualsItself)
{
    Val array;
    array.v.kind = VALUE_ARRAY;
    array.v.arr = RefArray_Create(&array.v);
    // Even the same array yields 1, so a result of 0 cannot be used to recognise an array.
    EXPECT_EQ(Value_Compare(&array, &array, 0), 1);
}

TEST(ValueCompare, PrecisionKeepsTheMagnitude)
{
    // The precision is global and these tests use no fixture, so it is saved here and restored at
    // the end.
    double saved = g_DS.settings.precision;
    DS_SetPrecision(-0.5);
    EXPECT_EQ(g_DS.settings.precision, 0.5);
    DS_SetPrecision(NAN);
    Val a = 1.0, b = 1.0;
    // Every comparison with NaN is false, so even a difference of 0 does not count as within the
    // precision.
    EXPECT_NE(Value_Compare(&a, &b, g_DS.settings.precision), 0) << "a NaN precision makes no two reals equal";
    g_DS.settings.precision = saved;
}

TEST(ValueCompare, EqualNumbersHashAlike)
{
    Val real = 5.0, i32 = Val::Int32(5), i64 = Val::Int64(5), text = "a";
    // The number 5 must hash alike as real, int32 and int64, or a key stored as one kind would not
    // be found through another.
    EXPECT_EQ(DS_HashKey(&real), DS_HashKey(&i32));
    EXPECT_EQ(DS_HashKey(&real), DS_HashKey(&i64));
    EXPECT_EQ(DS_HashKey(&text), CRC32_String("a"));
    Val undefined;
    EXPECT_EQ(DS_HashKey(&undefined), 0u);
    // These two reals are equal under a precision of 1e-08 yet hash apart, so keys that compare
    // equal may still have different hashes.
    Val close = 1.000000005, one = 1.0;
    EXPECT_NE(DS_HashKey(&close), DS_HashKey(&one)) << "the hash is exact";
}

} // namespace
