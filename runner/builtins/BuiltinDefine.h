// The common signature of built-in functions, for defining them, and small result helpers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"

// Defines a built-in of the registry's BuiltinFunction type: result, self, other, argument count, arguments.
#define VEXA_BUILTIN(name)                                                                                \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                           \
              [[maybe_unused]] ScriptValue* args)

// A text argument: a string's text, the empty text for an undefined value or a string without text; other
// kinds are the fetcher's argument-type error (and then the empty text).
const char* Builtin_TextArg(const ScriptValue* args, int n);

// Makes the result a string of exactly these bytes (a terminator is added).
void Builtin_SetStringBytes(ScriptValue& result, const char* bytes, int32_t length);
