// Maths built-ins through the call gate: bit-exact single-precision results, rounding, statistics, conversions.
#include <cmath>

#include "runner/builtins/MathBuiltins.h"
#include "tests/builtins/BuiltinTestSupport.h"
#include "tests/core/ValueTestSupport.h"

namespace {

// Checks the maths family through the call gate, with a few direct calls to the functions behind
// it. Results are mostly compared for exact equality, because scripts see single-precision values
// widened to double and a closer answer would be a different one. The epsilon lives in shared
// state that outlasts a test, so it is put back after each one.
class MathBuiltins : public BuiltinTest {
protected:
    void TearDown() override { g_Builtins.mathEpsilon = 1e-10; }
};

const double kNaN = std::nan("");

TEST_F(MathBuiltins, RoundingAndSigns)
{
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding passes through a
    // 32-bit integer, so 1e10 and NaN both give -2147483648, while 2147483647.4 still fits. The
    // fraction is cut towards zero, which keeps the sign of -2.75 in -0.75.
    struct Case {
        const char* name;
        double x, expected;
    } cases[] = {
        {"round", 2.5, 2},      {"round", 3.5, 4},           {"round", -2.5, -2},  {"round", -0.5, 0},
        {"round", 1e10, -2147483648.0}, {"round", kNaN, -2147483648.0}, {"round", 2147483647.4, 2147483647},
        {"floor", -1.5, -2},    {"ceil", -1.5, -1},          {"sign", -0.0, 0},    {"sign", kNaN, -1},
        {"sign", -3, -1},       {"sign", 0.1, 1},            {"frac", -2.75, -0.75}, {"frac", 3.25, 0.25},
        {"abs", -4.5, 4.5},     {"sqr", -3, 9},              {"sqrt", 9, 3},       {"exp", 0, 1},
        {"ln", 1, 0},           {"log10", 1000, 3},          {"degtorad", 180, 3.1415927410125732},
        {"radtodeg", 3.1415927410125732, 180},
    };
    for (const Case& c : cases) EXPECT_EQ(Real(c.name, {Num(c.x)}), c.expected) << c.name << "(" << c.x << ")";
    // An equality check takes -0 for 0, so the sign is tested apart: going through an integer
    // loses the minus of -0.4.
    EXPECT_FALSE(std::signbit(Real("round", {Num(-0.4)})));
    EXPECT_DOUBLE_EQ(Real("log2", {Num(8)}), 3);
    EXPECT_DOUBLE_EQ(Real("logn", {Num(2), Num(1024)}), 10);
    EXPECT_EQ(Real("power", {Num(2), Num(10)}), 1024);
    EXPECT_TRUE(std::isnan(Real("ln", {Num(-1)})));
    EXPECT_EQ(Builtin_Abs(-2), 2);
}

TEST_F(MathBuiltins, DomainErrorsReportAndGiveZero)
{
    // The degree forms report under the name of the radian form, so darcsin names arcsin() in its
    // message.
    struct Case {
        const char* name;
        double x;
        const char* text;
    } cases[] = {
        {"sqrt", -4, "Cannot apply sqrt to negative number."}, {"arcsin", 2, "Error in function arcsin()."},
        {"arccos", -1.5, "Error in function arccos()."},       {"darcsin", 1.01, "Error in function arcsin()."},
        {"darccos", 3, "Error in function arccos()."},
    };
    ErrorCapture capture;
    for (const Case& c : cases) {
        // Without the reset, the text of an earlier case could satisfy a later one, as two cases
        // share each arc message.
        capture.reset();
        EXPECT_EQ(Real(c.name, {Num(c.x)}), 0) << c.name;
        EXPECT_NE(capture.text().find(c.text), std::string::npos) << c.name << ": " << capture.text();
    }
    capture.reset();
    Call("sin", {Str("1")}); // the float fetcher takes no text
    EXPECT_NE(capture.text().find("sin argument 1 incorrect type (1) expecting a Number (QZLF)"), std::string::npos)
        << capture.text();
}

TEST_F(MathBuiltins, SinglePrecisionTrigonometry)
{
    // Tiny results become exactly 0: the sine of pi in floating point is not quite zero, and
    // arcsin of 0.000001 would otherwise be about 0.000001.
    struct Case {
        const char* name;
        double x, expected;
    } cases[] = {
        {"sin", 3.141592653589793, 0}, {"cos", 1.5707963267948966, 0}, {"dcos", 90, 0}, {"dsin", 180, 0},
        {"dsin", 90, 1},  {"darcsin", 1, 90},  {"darccos", -1, 180}, {"arcsin", 0.000001, 0},
        {"darctan", 1, 45}, {"arccos", 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Real(c.name, {Num(c.x)}), c.expected) << c.name << "(" << c.x << ")";
    double half = Real("dsin", {Num(30)});
    // Narrowing to float and widening again changes nothing if the result had no more than single
    // precision to begin with.
    EXPECT_EQ(half, static_cast<double>(static_cast<float>(half))); // a float widened
    EXPECT_NEAR(half, 0.5, 1e-7);
    EXPECT_EQ(Real("sin", {Num(1)}), static_cast<double>(static_cast<float>(std::sin(1.0))));
    EXPECT_EQ(Real("darctan2", {Num(1), Num(1)}), 45);
    // The first argument is y and the second x, so (-1, 0) points along negative y.
    EXPECT_EQ(Real("darctan2", {Num(-1), Num(0)}), -90);
    EXPECT_EQ(Real("arctan2", {Num(0), Num(-1)}), static_cast<double>(static_cast<float>(3.141592653589793)));
}

TEST_F(MathBuiltins, DirectionsAndProjections)
{
    // Angles run anticlockwise on a screen whose y grows downwards: a target at y = 1 lies at 270
    // degrees and one at y = -1 at 90. Two equal points give 0.
    struct Direction {
        float x1, y1, x2, y2, expected;
    } directions[] = {{0, 0, 1, 0, 0},   {0, 0, 0, 1, 270}, {0, 0, 0, -1, 90}, {0, 0, -1, 0, 180},
                      {0, 0, 1, 1, 315}, {5, 5, 5, 5, 0},   {0, 0, 1, -1, 45}};
    for (const Direction& d : directions) {
        EXPECT_EQ(Real("point_direction", {Num(d.x1), Num(d.y1), Num(d.x2), Num(d.y2)}), d.expected)
            << d.x2 << "," << d.y2;
        EXPECT_EQ(Builtin_PointDirection(d.x1, d.y1, d.x2, d.y2), d.expected);
    }
    double x90 = Real("lengthdir_x", {Num(10), Num(90)});
    EXPECT_EQ(x90, 0);
    EXPECT_TRUE(std::signbit(x90)); // a negative zero
    EXPECT_EQ(Real("lengthdir_y", {Num(10), Num(90)}), -10);
    // The same downward y makes the offset for 30 degrees negative. This one comes out exact, but
    // the x offset for 60 degrees is the float just below 5 and is not tidied up.
    EXPECT_EQ(Real("lengthdir_y", {Num(10), Num(30)}), -5);
    EXPECT_EQ(Real("lengthdir_x", {Num(10), Num(60)}), 4.999999523162842);
    EXPECT_EQ(Real("lengthdir_x", {Num(10), Num(0)}), 10);
    EXPECT_EQ(Builtin_LengthdirY(2, 270), 2);

    EXPECT_EQ(Real("point_distance", {Num(0), Num(0), Num(3), Num(4)}), 5);
    EXPECT_EQ(Real("point_distance_3d", {Num(1), Num(1), Num(1), Num(2), Num(3), Num(3)}), 3);
    EXPECT_EQ(Real("point_distance", {Num(0), Num(0), Num(1), Num(1)}), static_cast<double>(std::sqrt(2.0f)));
}

TEST_F(MathBuiltins, DotProductsAndAngles)
{
    EXPECT_EQ(Real("dot_product", {Num(1), Num(2), Num(3), Num(4)}), 11);
    EXPECT_EQ(Real("dot_product_3d", {Num(1), Num(2), Num(3), Num(4), Num(5), Num(6)}), 32);
    // The lengths cancel out: 2 * 3 / (2 * 3) is 1.
    EXPECT_EQ(Real("dot_product_normalised", {Num(2), Num(0), Num(3), Num(0)}), 1);
    EXPECT_EQ(Real("dot_product_normalised", {Num(1), Num(0), Num(0), Num(1)}), 0);
    EXPECT_EQ(Real("dot_product_3d_normalised", {Num(0), Num(0), Num(2), Num(0), Num(0), Num(-5)}), -1);
    // A vector of length zero makes this 0 / 0, and the NaN is passed on to the script.
    EXPECT_TRUE(std::isnan(Real("dot_product_normalised", {Num(0), Num(0), Num(0), Num(1)})));

    // The difference a - b is wrapped into -180 up to but not including 180: 10 - 350 is -340,
    // which becomes 20, and a half turn is -180 in both orders.
    struct Case {
        double a, b, expected;
    } angles[] = {{10, 350, 20}, {350, 10, -20}, {180, 0, -180}, {0, 180, -180}, {725, 0, 5}, {-725, 0, -5}};
    for (const Case& c : angles)
        EXPECT_EQ(Real("angle_difference", {Num(c.a), Num(c.b)}), c.expected) << c.a << " - " << c.b;
    // With the limits reversed, the lower one is applied first and the upper one wins: 5 is raised
    // to 10, then cut to 0.
    EXPECT_EQ(Real("clamp", {Num(5), Num(10), Num(0)}), 0);
    EXPECT_EQ(Real("clamp", {Num(5), Num(0), Num(3)}), 3);
    EXPECT_EQ(Real("clamp", {Num(-1), Num(0), Num(3)}), 0);
    EXPECT_EQ(Real("lerp", {Num(10), Num(20), Num(0.25)}), 12.5);
}

TEST_F(MathBuiltins, Statistics)
{
    // An even count takes the upper of the two middle values and no average: of 1, 2, 3, 4 it is
    // 3.
    EXPECT_EQ(Real("median", {Num(3), Num(1), Num(2), Num(4)}), 3);
    EXPECT_EQ(Real("median", {Num(5), Num(-1), Num(2)}), 2);
    EXPECT_EQ(Real("mean", {Num(1), Num(2), Num(3), Num(4)}), 2.5);
    EXPECT_EQ(Real("mean", {}), 0);
    EXPECT_EQ(Real("median", {}), 0);
    // NaN sorts after every number, so the order stays a strict one.
    EXPECT_EQ(Real("median", {Num(kNaN), Num(3), Num(1), Num(2), Num(kNaN)}), 3);

    Result smallest = Call("min", {Num(3), Str("1"), Num(2)});
    EXPECT_EQ(smallest.text(), "1"); // the argument itself, of its own kind
    Result largest = Call("max", {Num(2), OfKind(VALUE_INT32, 2)});
    EXPECT_EQ(largest.kind(), VALUE_REAL); // ties keep the first
    EXPECT_EQ(Real("min3", {Num(4), Num(-2), Num(9)}), -2);
    EXPECT_EQ(Real("max3", {Num(4), Num(-2), Num(9)}), 9);
    EXPECT_EQ(Real("min", {}), 0);
    EXPECT_EQ(Real("max", {Num(-1)}), -1);
}

TEST_F(MathBuiltins, Epsilon)
{
    EXPECT_EQ(Real("math_get_epsilon", {}), 1e-10);
    EXPECT_EQ(Call("math_set_epsilon", {Num(0)}).kind(), VALUE_UNDEFINED);
    // Setting 0 does not store 0 but the smallest value allowed, 1e-11.
    EXPECT_EQ(Real("math_get_epsilon", {}), 1e-11);
    // Values from 1 upwards, negative ones and NaN leave the earlier setting in place, so 1e-11 is
    // still expected.
    for (double ignored : {1.0, -0.1, 2.0, kNaN}) {
        Call("math_set_epsilon", {Num(ignored)});
        EXPECT_EQ(Real("math_get_epsilon", {}), 1e-11) << ignored;
    }
    Call("math_set_epsilon", {Num(0.001)});
    EXPECT_EQ(g_Builtins.mathEpsilon, 0.001);
}

TEST_F(MathBuiltins, Conversions)
{
    EXPECT_EQ(Text("string", {Num(2)}), "2");
    // A whole number prints without decimals, and others get two.
    EXPECT_EQ(Text("string", {Num(2.5)}), "2.50");
    EXPECT_EQ(Text("string", {Num(1.0 / 3.0)}), "0.33");
    EXPECT_EQ(Text("string", {Str("x")}), "x");
    EXPECT_EQ(Text("string", {Undef()}), "undefined");
    EXPECT_EQ(Real("real", {Str("12.5")}), 12.5);
    EXPECT_EQ(Real("real", {Undef()}), 0);
    Result i = Call("int64", {Str("42")});
    EXPECT_EQ(i.kind(), VALUE_INT64);
    EXPECT_EQ(i.value().i64, 42);
    Result p = Call("ptr", {Num(4096)});
    EXPECT_EQ(p.kind(), VALUE_PTR);
    // The address is a plain number and not an allocation, so the result must not claim to own it.
    EXPECT_EQ(p.value().flags & VALUE_FLAG_OWNS_POINTER, 0u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(p.value().ptr), 4096);

    ScriptValue v = Num(7);
    char* text = Value_ToNewText(&v);
    EXPECT_STREQ(text, "7");
    // The text is a new buffer that belongs to the caller.
    Code_Free(text);
}

} // namespace
