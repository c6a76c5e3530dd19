// The bytes of a typed value and the value of typed bytes: the conversions every buffer operation shares.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// The bytes a write, poke or fill stores. Numbers live in `inline_`; texts point at the value's own text.
struct BufferBytes {
    uint8_t inline_[8];
    const uint8_t* bytes = nullptr;
    int32_t length = 0;
};

// How the u32 code takes its value: writes keep values up to 4294967295, poke and fill go through int32.
enum class BufferU32Mode { Unsigned, Signed };

// Makes the bytes of a value; false for an unsupported type (7 or unknown) or a text value without text.
// Values are taken by the argument fetches (as argument 0); a wrong kind is their runtime error.
bool Buffer_MakeBytes(int32_t dataType, const ScriptValue* value, BufferU32Mode u32Mode, BufferBytes* out);
// Converts Buffer_SizeOfType(dataType) bytes into a value (int64 for u64); false for types without conversion.
bool Buffer_ValueFromBytes(int32_t dataType, const uint8_t* bytes, ScriptValue* out);
// Makes the value a string of exactly these bytes.
void Buffer_SetStringBytes(ScriptValue* out, const uint8_t* bytes, int32_t length);
