// Buffer_Fast: the byte-only buffer type; no alignment, growing or wrapping, and the used size stays as made.
#include "runner/ds/buffer/IBuffer.h"
#include "runner/core/ArgFetch.h"

// Moves single unsigned bytes and refuses other data types. Write and Read share the position and
// step it by one on success only, while Peek and Poke go by a given offset and leave it alone.
Buffer_Fast::~Buffer_Fast() = default;

int32_t Buffer_Fast::Write(int32_t dataType, const ScriptValue* value)
{
    if (dataType != BUFFER_U8) return -4;
    if (position >= size) return -2;
    // The cast keeps the low 8 bits: 300 is stored as 44 and -1 as 255.
    data[position++] = static_cast<uint8_t>(Arg_GetInt32(value, 0));
    return 0;
}

int32_t Buffer_Fast::Read(int32_t dataType, ScriptValue* out)
{
    Value_SetReal(out, 0.0);
    if (dataType != BUFFER_U8) return -4;
    if (position >= size) return -2;
    Value_SetReal(out, data[position++]);
    return 0;
}

void Buffer_Fast::Peek(int32_t offset, int32_t dataType, ScriptValue* out)
{
    Value_SetReal(out, 0.0);
    if (dataType == BUFFER_U8 && offset >= 0 && offset < size) Value_SetReal(out, data[offset]);
}

void Buffer_Fast::Poke(int32_t offset, int32_t dataType, const ScriptValue* value)
{
    if (dataType == BUFFER_U8 && offset >= 0 && offset < size)
        data[offset] = static_cast<uint8_t>(Arg_GetInt32(value, 0));
}
