// Maths built-ins: rounding, powers and logarithms, trigonometry, statistics, plane and space geometry,
// the comparison tolerance and the value conversions; plus the typed entry points compiled code calls.
#pragma once
#include "runner/builtins/BuiltinDefine.h"
#include "runner/builtins/BuiltinsState.h"

// Pi as a single-precision value: every degree-radian conversion uses it.
constexpr double MATH_PI_F = 3.1415927410125732;

double Builtin_Abs(double x);
float  Builtin_PointDirection(float x1, float y1, float x2, float y2);
float  Builtin_LengthdirX(float length, float direction);
float  Builtin_LengthdirY(float length, float direction);

// A new text (free with Code_Free) holding the value's text form.
char* Value_ToNewText(ScriptValue* value);

// Rounding, roots, exponential and logarithms.
VEXA_BUILTIN(F_Abs);
VEXA_BUILTIN(F_Round);
VEXA_BUILTIN(F_Floor);
VEXA_BUILTIN(F_Ceil);
VEXA_BUILTIN(F_Sign);
VEXA_BUILTIN(F_Frac);
VEXA_BUILTIN(F_Sqrt);
VEXA_BUILTIN(F_Sqr);
VEXA_BUILTIN(F_Exp);
VEXA_BUILTIN(F_Ln);
VEXA_BUILTIN(F_Log2);
VEXA_BUILTIN(F_Log10);
VEXA_BUILTIN(F_Logn);
VEXA_BUILTIN(F_Power);
VEXA_BUILTIN(F_DegToRad);
VEXA_BUILTIN(F_RadToDeg);

// Trigonometry in single precision.
VEXA_BUILTIN(F_Sin);
VEXA_BUILTIN(F_Cos);
VEXA_BUILTIN(F_Tan);
VEXA_BUILTIN(F_ArcSin);
VEXA_BUILTIN(F_ArcCos);
VEXA_BUILTIN(F_ArcTan);
VEXA_BUILTIN(F_ArcTan2);
VEXA_BUILTIN(F_DSin);
VEXA_BUILTIN(F_DCos);
VEXA_BUILTIN(F_DTan);
VEXA_BUILTIN(F_DArcSin);
VEXA_BUILTIN(F_DArcCos);
VEXA_BUILTIN(F_DArcTan);
VEXA_BUILTIN(F_DArcTan2);

// Statistics and interpolation over argument lists.
VEXA_BUILTIN(F_Min);
VEXA_BUILTIN(F_Max);
VEXA_BUILTIN(F_Mean);
VEXA_BUILTIN(F_Median);
VEXA_BUILTIN(F_Clamp);
VEXA_BUILTIN(F_Lerp);

// Geometry.
VEXA_BUILTIN(F_PointDistance);
VEXA_BUILTIN(F_PointDistance3D);
VEXA_BUILTIN(F_PointDirection);
VEXA_BUILTIN(F_LengthdirX);
VEXA_BUILTIN(F_LengthdirY);
VEXA_BUILTIN(F_DotProduct);
VEXA_BUILTIN(F_DotProduct3D);
VEXA_BUILTIN(F_DotProductNormalised);
VEXA_BUILTIN(F_DotProduct3DNormalised);
VEXA_BUILTIN(F_AngleDifference);

// Tolerance and conversions.
VEXA_BUILTIN(F_MathSetEpsilon);
VEXA_BUILTIN(F_MathGetEpsilon);
VEXA_BUILTIN(F_Real);
VEXA_BUILTIN(F_String);
VEXA_BUILTIN(F_Int64);
VEXA_BUILTIN(F_Ptr);

// Registers the maths family with the string, type-test, array and random built-ins.
void InitMathFunctions();
