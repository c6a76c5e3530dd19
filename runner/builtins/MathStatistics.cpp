// Statistics and interpolation built-ins over argument lists: min, max, mean, median, clamp, lerp.
#include <algorithm>
#include <cmath>
#include <vector>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/ArgFetch.h"

namespace {

// The first argument with the smallest (or largest) number, as a copy of that argument itself.
template <typename Better>
void Pick(ScriptValue& result, ScriptValue* args, int32_t argc, Better better)
{
    if (argc <= 0) {
        Value_SetReal(&result, 0.0);
        return;
    }
    int32_t best = 0;
    double running = Arg_GetReal(args, 0);
    for (int32_t i = 1; i < argc; ++i) {
        double v = Arg_GetReal(args, i);
        if (better(v, running)) {
            best = i;
            running = v;
        }
    }
    Value_Assign(&result, &args[best]);
}

} // namespace

VEXA_BUILTIN(F_Min) { Pick(result, args, argc, [](double v, double r) { return v < r; }); }
VEXA_BUILTIN(F_Max) { Pick(result, args, argc, [](double v, double r) { return v > r; }); }

VEXA_BUILTIN(F_Mean)
{
    double sum = 0.0;
    for (int32_t i = 0; i < argc; ++i) sum += Arg_GetReal(args, i);
    Value_SetReal(&result, argc > 0 ? sum / argc : 0.0);
}

VEXA_BUILTIN(F_Median)
{
    if (argc <= 0) {
        Value_SetReal(&result, 0.0);
        return;
    }
    std::vector<double> values(static_cast<size_t>(argc));
    for (int32_t i = 0; i < argc; ++i) values[static_cast<size_t>(i)] = Arg_GetReal(args, i);
    // Ascending, with NaN after every number so that the order stays strict.
    std::sort(values.begin(), values.end(), [](double a, double b) {
        if (std::isnan(a)) return false;
        return std::isnan(b) || a < b;
    });
    Value_SetReal(&result, values[static_cast<size_t>(argc / 2)]);
}

VEXA_BUILTIN(F_Clamp)
{
    double x = Arg_GetReal(args, 0);
    double lo = Arg_GetReal(args, 1);
    double hi = Arg_GetReal(args, 2);
    double v = x > lo ? x : lo;
    Value_SetReal(&result, v < hi ? v : hi);
}

VEXA_BUILTIN(F_Lerp)
{
    double a = Arg_GetReal(args, 0);
    double b = Arg_GetReal(args, 1);
    double t = Arg_GetReal(args, 2);
    Value_SetReal(&result, a + t * (b - a));
}
