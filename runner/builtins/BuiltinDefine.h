// The common signature of built-in functions, for defining them, and small result helpers.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CInstance;

// Defines a built-in with the call gate's signature: result, self, other, argument count, arguments.
#define VEXA_BUILTIN(name)                                                                                \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int32_t argc,                           \
              [[maybe_unused]] ScriptValue* args)

// Makes the result a string of exactly these bytes (a terminator is added).
void Builtin_SetStringBytes(ScriptValue& result, const char* bytes, int32_t length);
