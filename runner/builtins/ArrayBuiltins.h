// Type tests and the array built-ins that read and write arrays by flat index (row * 32000 + column).
#pragma once
#include "runner/builtins/BuiltinDefine.h"

VEXA_BUILTIN(F_IsReal);
VEXA_BUILTIN(F_IsString);
VEXA_BUILTIN(F_IsArray);
VEXA_BUILTIN(F_IsPtr);
VEXA_BUILTIN(F_IsVec3);
VEXA_BUILTIN(F_IsUndefined);
VEXA_BUILTIN(F_IsInt32);
VEXA_BUILTIN(F_IsVec4);
VEXA_BUILTIN(F_IsMatrix);
VEXA_BUILTIN(F_IsInt64);
VEXA_BUILTIN(F_IsBool);

VEXA_BUILTIN(F_ArrayLength1D);
VEXA_BUILTIN(F_ArrayLength2D);
VEXA_BUILTIN(F_ArrayHeight2D);
VEXA_BUILTIN(F_ArrayGet);
VEXA_BUILTIN(F_ArraySet);
VEXA_BUILTIN(F_ArraySetPre);
VEXA_BUILTIN(F_ArraySetPost);
VEXA_BUILTIN(F_ArrayGet2D);
VEXA_BUILTIN(F_ArraySet2D);
VEXA_BUILTIN(F_ArraySet2DPre);
VEXA_BUILTIN(F_ArraySet2DPost);
