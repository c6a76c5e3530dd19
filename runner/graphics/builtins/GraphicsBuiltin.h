// Shared pieces of the graphics built-ins: the built-in signature, matrix values and argument helpers.
#pragma once
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"

#include <cstdint>

#define GFX_BUILTIN(name)                                                                                 \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

// Makes the result a one-row array of n reals.
void GfxBuiltin_SetRealRow(ScriptValue& result, const float* values, int n);
void GfxBuiltin_SetRealRowD(ScriptValue& result, const double* values, int n);
// Reads a script matrix (the first row of an array, exactly 16 values, each to a float); false otherwise.
bool GfxBuiltin_ReadMatrix(const ScriptValue& value, float* out);
