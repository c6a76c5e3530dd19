// The numeric halves of the Math built-ins.
#include "runner/scriptobj/builtins/MathOps.h"

#include <cmath>

#include "platform/crand/CRand.h"

namespace {
// The isfinite test comes first because trunc leaves an infinity unchanged and fmod of it is NaN,
// which would compare as odd. The remainder takes y's sign, -1 for -3, hence != 0 rather than ==
// 1.
bool IsOddInteger(double y) { return std::isfinite(y) && std::trunc(y) == y && std::fmod(y, 2) != 0; }
}

double JS_MathPow(double x, double y)
{
    if (std::isnan(y)) return NAN;
    // Tested before x, so a NaN base with a zero exponent still gives 1.
    if (y == 0) return 1;
    if (std::isnan(x)) return NAN;
    double ax = std::fabs(x);
    if (std::isinf(y)) {
        if (ax == 1) return NAN;
        if (ax > 1) return y > 0 ? INFINITY : 0;
        return y > 0 ? 0 : INFINITY;
    }
    if (std::isinf(x)) {
        if (x > 0) return y > 0 ? INFINITY : 0;
        if (y > 0) return IsOddInteger(y) ? -INFINITY : INFINITY;
        return IsOddInteger(y) ? -0.0 : 0;
    }
    if (x == 0) {
        // -0.0 compares equal to 0, so only the sign bit tells them apart: -0.0 to the power -3 is
        // -Infinity, to -2 +Infinity.
        if (!std::signbit(x)) return y > 0 ? 0 : INFINITY;
        if (y > 0) return IsOddInteger(y) ? -0.0 : 0;
        return IsOddInteger(y) ? -INFINITY : INFINITY;
    }
    if (x < 0 && std::trunc(y) != y) return NAN;
    return std::pow(x, y);
}

double JS_MathRound(double x)
{
    double r = std::nearbyint(x); // the current rounding mode: ties to even
    // The negated range test also catches NaN, and it must precede the cast, which is undefined
    // for a double outside int.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return -2147483648.0;
    return static_cast<double>(static_cast<int>(r));
}

double JS_MathMax(const double* values, size_t count)
{
    double result = -INFINITY;
    for (size_t i = 0; i < count; ++i) {
        // A NaN compares false with everything, so without this test it would be skipped silently.
        if (std::isnan(values[i])) return NAN;
        if (values[i] > result) result = values[i];
    }
    return result;
}

double JS_MathMin(const double* values, size_t count)
{
    double result = INFINITY;
    for (size_t i = 0; i < count; ++i) {
        if (std::isnan(values[i])) return NAN;
        if (values[i] < result) result = values[i];
    }
    return result;
}

double JS_MathRandom() { return CRand_Next() / static_cast<double>(CRAND_MAX); }
