// Plane and space geometry built-ins in single precision: distances, directions, projections, dot products.
#include <cmath>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/ArgFetch.h"

namespace {

// Drops a fraction whose magnitude is below 0.0001; a fraction near 1 stays.
float SnapFraction(float v)
{
    // Truncation drops the fraction toward zero, so 5.00005 becomes 5 while 4.99995 stays as it
    // is. This clears the noise of a single-precision pi: 100 units at 90 degrees give about
    // -0.0000044 in x, which becomes zero.
    float whole = std::trunc(v);
    return std::fabs(static_cast<double>(v - whole)) < static_cast<double>(0.0001f) ? whole : v;
}

// Subtracts in double and rounds once to float, so the callers' sums of squares and angles start
// from single-precision differences.
float Diff(float a, float b) { return static_cast<float>(static_cast<double>(a) - b); }

void Floats(ScriptValue* args, float* out, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) out[i] = Arg_GetFloat(args, i);
}

// The float length of a vector of floats: float square root of the float sum of squares.
float FloatLength(const float* v, int32_t n)
{
    // The running sum is itself a float, so each addition rounds; summing in double would change
    // the last digits of the normalised products.
    float sum = 0.0f;
    for (int32_t i = 0; i < n; ++i) sum += v[i] * v[i];
    return std::sqrt(sum);
}

// Expects the first vector's components, then the second's; the buffer holds two vectors of at
// most 3. The dot product adds up in double, but each length is a float. A zero-length vector
// makes the quotient 0/0, which is NaN.
void Normalised(ScriptValue& result, ScriptValue* args, int32_t dims)
{
    float v[6];
    Floats(args, v, dims * 2);
    double dot = 0.0;
    for (int32_t i = 0; i < dims; ++i) dot += static_cast<double>(v[i]) * v[dims + i];
    double lengths = static_cast<double>(FloatLength(v, dims)) * FloatLength(v + dims, dims);
    Value_SetReal(&result, dot / lengths);
}

} // namespace

float Builtin_PointDirection(float x1, float y1, float x2, float y2)
{
    float dx = Diff(x2, x1), dy = Diff(y2, y1);
    // Vertical directions skip the arctangent and come out exact; two equal points give 0.
    if (dx == 0.0f) {
        if (dy > 0.0f) return 270.0f;
        return dy < 0.0f ? 90.0f : 0.0f;
    }
    float angle = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    float a = static_cast<float>(angle * 180.0 / MATH_PI_F);
    // Positive y points down while angles turn counter-clockwise, so the arctangent is negated and
    // brought into 0 to 360. For dx 1, dy -1 it is -45 and gives 45; for dx 1, dy 1 it is 45 and
    // gives 315.
    return a <= 0.0f ? -a : static_cast<float>(360.0 - a);
}

float Builtin_LengthdirX(float length, float direction)
{
    float r = static_cast<float>(direction * MATH_PI_F / 180.0);
    // The radians, the cosine and the product are each rounded to float in turn; merging the steps
    // would change results.
    float v = static_cast<float>(static_cast<double>(static_cast<float>(std::cos(static_cast<double>(r)))) * length);
    return SnapFraction(v);
}

float Builtin_LengthdirY(float length, float direction)
{
    float r = static_cast<float>(direction * MATH_PI_F / 180.0);
    // Negated because y grows downward: length 10 at direction 90 gives -10, matching the angles
    // of Builtin_PointDirection.
    float v = -static_cast<float>(static_cast<double>(static_cast<float>(std::sin(static_cast<double>(r)))) * length);
    return SnapFraction(v);
}

VEXA_BUILTIN(F_PointDistance)
{
    float v[4];
    Floats(args, v, 4);
    double dx = Diff(v[2], v[0]), dy = Diff(v[3], v[1]);
    // The sum of squares is rounded to float before the root is taken.
    float s = static_cast<float>(dx * dx + dy * dy);
    Value_SetReal(&result, static_cast<float>(std::sqrt(static_cast<double>(s))));
}

VEXA_BUILTIN(F_PointDistance3D)
{
    float v[6];
    Floats(args, v, 6);
    double dx = Diff(v[3], v[0]), dy = Diff(v[4], v[1]), dz = Diff(v[5], v[2]);
    float s = static_cast<float>(dx * dx + dy * dy + dz * dz);
    Value_SetReal(&result, static_cast<float>(std::sqrt(static_cast<double>(s))));
}

VEXA_BUILTIN(F_PointDirection)
{
    float y2 = Arg_GetFloat(args, 3);
    float x2 = Arg_GetFloat(args, 2);
    float y1 = Arg_GetFloat(args, 1);
    float x1 = Arg_GetFloat(args, 0);
    Value_SetReal(&result, Builtin_PointDirection(x1, y1, x2, y2));
}

VEXA_BUILTIN(F_LengthdirX)
{
    float length = Arg_GetFloat(args, 0);
    float direction = Arg_GetFloat(args, 1);
    Value_SetReal(&result, Builtin_LengthdirX(length, direction));
}

VEXA_BUILTIN(F_LengthdirY)
{
    float length = Arg_GetFloat(args, 0);
    float direction = Arg_GetFloat(args, 1);
    Value_SetReal(&result, Builtin_LengthdirY(length, direction));
}

VEXA_BUILTIN(F_DotProduct)
{
    // The plain dot products stay in double throughout, unlike the normalised ones, which read
    // floats.
    double x1 = Arg_GetReal(args, 0), y1 = Arg_GetReal(args, 1);
    double x2 = Arg_GetReal(args, 2), y2 = Arg_GetReal(args, 3);
    Value_SetReal(&result, x1 * x2 + y1 * y2);
}

VEXA_BUILTIN(F_DotProduct3D)
{
    double x1 = Arg_GetReal(args, 0), y1 = Arg_GetReal(args, 1), z1 = Arg_GetReal(args, 2);
    double x2 = Arg_GetReal(args, 3), y2 = Arg_GetReal(args, 4), z2 = Arg_GetReal(args, 5);
    Value_SetReal(&result, x1 * x2 + y1 * y2 + z1 * z2);
}

VEXA_BUILTIN(F_DotProductNormalised) { Normalised(result, args, 2); }
VEXA_BUILTIN(F_DotProduct3DNormalised) { Normalised(result, args, 3); }

VEXA_BUILTIN(F_AngleDifference)
{
    float a = Arg_GetFloat(args, 0);
    float b = Arg_GetFloat(args, 1);
    float d = Diff(a, b);
    // The first fmod keeps the sign of d, so adding 540 makes the value positive before the
    // second. For 10 and 350, d is -340, then 200, and the result is 20. A half turn either way
    // gives -180.
    float r1 = static_cast<float>(std::fmod(static_cast<double>(d), 360.0));
    float r2 = static_cast<float>(std::fmod(static_cast<double>(r1) + 540.0, 360.0));
    Value_SetReal(&result, r2 - 180.0f);
}
