// Shared pieces of the sprite, background and texture built-ins: argument fetches, the frame a negative
// subimg stands for, and texture values.
#pragma once
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"

#include <cstdint>

#define ASSET_BUILTIN(name)                                                                               \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

// A negative subimg is the calling instance's frame: its image_index rounded down (0 without an instance).
int32_t AssetBuiltin_Frame(CInstance* self, int32_t subimg);
// The result becomes a texture value: -1, a texture id or a page-entry handle, carried as a pointer.
void AssetBuiltin_SetTexture(ScriptValue& result, int64_t texture);
// The result becomes a one-row array of n reals.
void AssetBuiltin_SetRow(ScriptValue& result, const double* values, int n);
