// The game-code value: operators by the left kind, tolerant comparisons, truth, arrays that grow on
// write and copy on write, and ownership that releases each reference once.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "game/kit/Value.h"
#include "runner/ds/ValueCompare.h"

using kit::Value;

namespace {

TEST(KitValue, OperatorsFollowTheLeftKind)
{
    struct Case {
        const char* what;
        Value got;
        Value want;
    };
    const Case cases[] = {
        {"strings concatenate", Value("ab") + Value("cd"), Value("abcd")},
        {"a number plus a string converts the string", Value(5) + Value("3"), Value(8)},
        {"subtraction", Value(7) - Value(2.5), Value(4.5)},
        {"product", Value(3) * Value(4), Value(12)},
        {"quotient", Value(1) / Value(4), Value(0.25)},
        {"unary minus", -Value(2), Value(-2)},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.got == c.want) << c.what << ": " << c.got.Text();
    Value s = "x";
    s += "y";
    s += Value("z");
    EXPECT_EQ(s.Text(), "xyz");
    Value n = 1;
    EXPECT_EQ((n++).Real(), 1);
    EXPECT_EQ((++n).Real(), 3);
    n -= 1, n *= 4, n /= 2;
    EXPECT_EQ(n.Real(), 4);
}

TEST(KitValue, ComparisonsUseTheToleranceAndTruthIsAboveOneHalf)
{
    EXPECT_TRUE(Value(0.1) + Value(0.2) == Value(0.3));
    EXPECT_FALSE(Value(1.0) == Value(1.0 + 1e-9));
    EXPECT_TRUE(Value(1.0) < Value(1.0 + 1e-9));
    EXPECT_FALSE(Value(1.0) < Value(1.0 + 1e-11));
    EXPECT_TRUE(Value(1.0) <= Value(1.0 + 1e-11) && Value(1.0) >= Value(1.0 + 1e-11));
    EXPECT_TRUE(Value("abc") == Value("abc"));
    EXPECT_TRUE(Value("abc") != Value("abd"));
    EXPECT_TRUE(Value("abc") < Value("abd"));
    EXPECT_FALSE(static_cast<bool>(Value(0.5)));
    EXPECT_TRUE(static_cast<bool>(Value(0.5000001)));
    EXPECT_FALSE(static_cast<bool>(Value(-3)));
    EXPECT_TRUE(!Value(0));
}

// Two reals compare as the runner compares them, at the tolerance's edges, with infinities and with NaN (a NaN
// difference is greater), at the default tolerance and a wide one.
TEST(KitValue, RealsCompareAsTheRunnersComparisonAtTheToleranceEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double kept = g_Builtins.mathEpsilon;
    for (const double epsilon : {kept, 0.5}) {
        g_Builtins.mathEpsilon = epsilon;
        const double sides[] = {0, 1, -1, 1024, epsilon, -epsilon, 2 * epsilon, 1 + epsilon, nan, inf, -inf};
        for (const double a : sides)
            for (const double b : sides) {
                ScriptValue ra = Value_MakeReal(a), rb = Value_MakeReal(b);
                const int32_t want = Value_Compare(&ra, &rb, epsilon);
                const Value left(a), right(b);
                const bool got[] = {left < right, left <= right, left > right, left >= right, left == right, left != right};
                const bool expected[] = {want < 0, want <= 0, want > 0, want >= 0, want == 0, want != 0};
                for (size_t k = 0; k < std::size(got); ++k)
                    EXPECT_EQ(got[k], expected[k]) << "operator " << k << " of " << a << " and " << b << ", tolerance " << epsilon;
            }
    }
    g_Builtins.mathEpsilon = kept;
}

TEST(KitValue, ArraysGrowOnWriteAndCopyOnWrite)
{
    Value a;
    a[2] = 5;
    EXPECT_TRUE(a.IsArray());
    EXPECT_EQ(a[0].Get().Real(), 0); // the gap reads as 0
    EXPECT_EQ(a[2].Get().Real(), 5);
    a[1][3] = "x";
    EXPECT_EQ(a[1][3].Get().Text(), "x");
    EXPECT_EQ(a[1][0].Get().Real(), 0);

    Value b = a;
    b[2] = 9;
    EXPECT_EQ(a[2].Get().Real(), 5) << "the copy wrote into its own array";
    EXPECT_EQ(b[2].Get().Real(), 9);

    Value moved = std::move(a);
    moved[2] = 6; // the moved value is still the owner: in place
    EXPECT_EQ(moved[2].Get().Real(), 6);
    Value number = 0;
    number[0] = "first"; // a number written by index becomes an array
    EXPECT_EQ(number[0].Get().Text(), "first");
}

TEST(KitValue, EachReferenceIsReleasedOnce)
{
    Value s = "held";
    RefString* holder = s.Raw()->str;
    {
        Value copy = s;
        Value second(copy);
        EXPECT_EQ(holder->refCount, 3);
        Value moved = std::move(copy);
        EXPECT_EQ(holder->refCount, 3);
        moved = Value(1);
        EXPECT_EQ(holder->refCount, 2);
    }
    EXPECT_EQ(holder->refCount, 1);
    Value& same = s;
    s = same; // self-assignment keeps the one reference
    EXPECT_EQ(holder->refCount, 1);
    EXPECT_EQ(s.Text(), "held");
}

} // namespace
