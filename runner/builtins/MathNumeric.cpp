// Maths built-ins in double precision: rounding, roots, exponential, logarithms and powers.
#include <cmath>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"

namespace {
// Reads argument 0 as a double and stores what fn makes of it as a real.
template <typename Fn>
void Unary(ScriptValue& result, ScriptValue* args, Fn fn)
{
    Value_SetReal(&result, fn(Arg_GetReal(args, 0)));
}
} // namespace

double Builtin_Abs(double x) { return std::fabs(x); }

VEXA_BUILTIN(F_Abs) { Unary(result, args, Builtin_Abs); }

VEXA_BUILTIN(F_Round)
{
    // Ties to even (the default rounding mode); outside the 32-bit range and NaN give INT32_MIN.
    double r = std::nearbyint(Arg_GetReal(args, 0));
    // The range test must come before the cast, since converting an out-of-range double to int32_t
    // is undefined. Ties show in 2.5 giving 2 and 3.5 giving 4.
    bool fits = r >= -2147483648.0 && r <= 2147483647.0;
    Value_SetReal(&result, fits ? static_cast<int32_t>(r) : INT32_MIN);
}

VEXA_BUILTIN(F_Floor) { Unary(result, args, [](double x) { return std::floor(x); }); }
VEXA_BUILTIN(F_Ceil) { Unary(result, args, [](double x) { return std::ceil(x); }); }

VEXA_BUILTIN(F_Sign)
{
    // NaN fails both comparisons and so gives -1.
    Unary(result, args, [](double x) { return x == 0.0 ? 0.0 : (x > 0.0 ? 1.0 : -1.0); });
}

// Truncation goes toward zero, so the sign is kept: -1.25 gives -0.25.
VEXA_BUILTIN(F_Frac) { Unary(result, args, [](double x) { return x - std::trunc(x); }); }

VEXA_BUILTIN(F_Sqrt)
{
    double x = Arg_GetReal(args, 0);
    // NaN is not below zero, so it passes this test and the root is NaN too.
    if (x < 0.0) {
        Error_ReportRuntime("Cannot apply sqrt to negative number.", false);
        Value_SetReal(&result, 0.0);
        return;
    }
    Value_SetReal(&result, std::sqrt(x));
}

VEXA_BUILTIN(F_Sqr) { Unary(result, args, [](double x) { return x * x; }); }
VEXA_BUILTIN(F_Exp) { Unary(result, args, [](double x) { return std::exp(x); }); }
// Unlike sqrt, the logarithms report no error: 0 gives minus infinity and a negative number NaN.
VEXA_BUILTIN(F_Ln) { Unary(result, args, [](double x) { return std::log(x); }); }
VEXA_BUILTIN(F_Log2) { Unary(result, args, [](double x) { return std::log(x) / std::log(2.0); }); }
VEXA_BUILTIN(F_Log10) { Unary(result, args, [](double x) { return std::log10(x); }); }

VEXA_BUILTIN(F_Logn)
{
    double n = Arg_GetReal(args, 0);
    double x = Arg_GetReal(args, 1);
    // The base is the first argument: 2 and 8 give 3, up to the rounding of the quotient.
    Value_SetReal(&result, std::log(x) / std::log(n));
}

VEXA_BUILTIN(F_Power)
{
    double x = Arg_GetReal(args, 0);
    double n = Arg_GetReal(args, 1);
    Value_SetReal(&result, std::pow(x, n));
}

// The product is a double but pi has only float precision, so 180 gives 3.1415927410125732.
VEXA_BUILTIN(F_DegToRad) { Unary(result, args, [](double x) { return x * MATH_PI_F / 180.0; }); }
VEXA_BUILTIN(F_RadToDeg) { Unary(result, args, [](double x) { return x * 180.0 / MATH_PI_F; }); }
