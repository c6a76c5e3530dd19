// Random-number built-ins over the runner's one generator, and the typed entry points compiled code calls.
#pragma once
#include "runner/builtins/BuiltinDefine.h"

// (v mod |m|) with the sign of m, v a 63-bit draw of two outputs (the first the low half); 0 for m = 0.
int64_t Random_Int64(int64_t m);

double  Builtin_Random(double x);
int64_t Builtin_Irandom(int32_t n);
int64_t Builtin_IrandomRange(int32_t a, int32_t b);

VEXA_BUILTIN(F_Random);
VEXA_BUILTIN(F_RandomRange);
VEXA_BUILTIN(F_Irandom);
VEXA_BUILTIN(F_IrandomRange);
VEXA_BUILTIN(F_Choose);
VEXA_BUILTIN(F_RandomSetSeed);
VEXA_BUILTIN(F_RandomGetSeed);
VEXA_BUILTIN(F_Randomize);
VEXA_BUILTIN(F_RandomUseOldVersion);
