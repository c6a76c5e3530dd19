// Trigonometric built-ins in single precision: float arguments, float results, tiny results snapped to 0.
#include <cmath>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"

namespace {

// Hides the error of a rounded pi: the sine of 180 degrees comes out near -0.000000087 and becomes
// 0. NaN fails the comparison and is returned as it is.
float Snap(float r) { return std::fabs(r) < 0.00001f ? 0.0f : r; }

float ToRadians(float degrees) { return static_cast<float>(degrees * MATH_PI_F / 180.0); }
float ToDegrees(float radians) { return static_cast<float>(radians * 180.0 / MATH_PI_F); }

void SetFloat(ScriptValue& result, float r) { Value_SetReal(&result, r); }

// sin, cos and tan, of radians or of degrees.
void Forward(ScriptValue& result, ScriptValue* args, double (*fn)(double), bool degrees)
{
    // The argument is cut to float before the double-precision call, and the result again before
    // the snap. Tangent of 90 degrees is therefore a large finite number, about -22877332, not an
    // error.
    float x = Arg_GetFloat(args, 0);
    if (degrees) x = ToRadians(x);
    SetFloat(result, Snap(static_cast<float>(fn(x))));
}

// arcsin and arccos: outside -1..1 report the error and give 0.
void Inverse(ScriptValue& result, ScriptValue* args, double (*fn)(double), const char* error, bool degrees)
{
    float x = Arg_GetFloat(args, 0);
    // Written as a negated range so that NaN also takes the error path. The test sees the float,
    // so 1.00000001 has already become 1 and is accepted.
    if (!(x >= -1.0f && x <= 1.0f)) {
        Error_ReportRuntime(error, false);
        Value_SetReal(&result, 0.0);
        return;
    }
    float r = static_cast<float>(fn(x));
    // Degrees are converted before snapping, so the threshold applies to the unit returned: an
    // angle of 0.000001 radians snaps to 0, but as 0.0000573 degrees it stays.
    SetFloat(result, Snap(degrees ? ToDegrees(r) : r));
}

void ArcTan(ScriptValue& result, ScriptValue* args, bool degrees)
{
    float r = static_cast<float>(std::atan(static_cast<double>(Arg_GetFloat(args, 0))));
    SetFloat(result, Snap(degrees ? ToDegrees(r) : r));
}

void ArcTan2(ScriptValue& result, ScriptValue* args, bool degrees)
{
    // The y argument comes first: 1 and 0 give a quarter turn. Two zeros give 0 without an error.
    float y = Arg_GetFloat(args, 0);
    float x = Arg_GetFloat(args, 1);
    float r = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    SetFloat(result, Snap(degrees ? ToDegrees(r) : r));
}

// std::sin and its kin are overloaded; these wrappers have the one signature that Forward and
// Inverse take as a function pointer.
double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Asin(double x) { return std::asin(x); }
double Acos(double x) { return std::acos(x); }

} // namespace

VEXA_BUILTIN(F_Sin) { Forward(result, args, Sin, false); }
VEXA_BUILTIN(F_Cos) { Forward(result, args, Cos, false); }
VEXA_BUILTIN(F_Tan) { Forward(result, args, Tan, false); }
VEXA_BUILTIN(F_ArcSin) { Inverse(result, args, Asin, "Error in function arcsin().", false); }
VEXA_BUILTIN(F_ArcCos) { Inverse(result, args, Acos, "Error in function arccos().", false); }
VEXA_BUILTIN(F_ArcTan) { ArcTan(result, args, false); }
VEXA_BUILTIN(F_ArcTan2) { ArcTan2(result, args, false); }
VEXA_BUILTIN(F_DSin) { Forward(result, args, Sin, true); }
VEXA_BUILTIN(F_DCos) { Forward(result, args, Cos, true); }
VEXA_BUILTIN(F_DTan) { Forward(result, args, Tan, true); }
// The degree forms report the same text as the radian ones, so the message does not tell which was
// called.
VEXA_BUILTIN(F_DArcSin) { Inverse(result, args, Asin, "Error in function arcsin().", true); }
VEXA_BUILTIN(F_DArcCos) { Inverse(result, args, Acos, "Error in function arccos().", true); }
VEXA_BUILTIN(F_DArcTan) { ArcTan(result, args, true); }
VEXA_BUILTIN(F_DArcTan2) { ArcTan2(result, args, true); }
