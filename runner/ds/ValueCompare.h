// Value comparison: the three-way order of two script values, the data-structure precision and the key hash.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSState.h"

// -1, 0 or 1 by the pair of kinds; reals are equal when their difference is within epsilon.
int32_t Value_Compare(const ScriptValue* a, const ScriptValue* b, double epsilon);
// Stores the magnitude of x (a NaN stays NaN).
void DS_SetPrecision(double x);
// The hash a map files a key under: equal for values that compare equal in the common cases.
uint32_t DS_HashKey(const ScriptValue* v);
