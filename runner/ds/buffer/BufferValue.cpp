// The data-type table and the conversions between script values and little-endian bytes.
#include "runner/ds/buffer/BufferValue.h"

#include <cstring>

#include "runner/core/ArgFetch.h"
#include "runner/ds/buffer/IBuffer.h"

namespace {

// Bytes per data type, indexed by code (0 and the texts have no fixed size).
constexpr int32_t kTypeSizes[] = {
    0, // unused
    1, // u8
    1, // s8
    2, // u16
    2, // s16
    4, // u32
    4, // s32
    2, // f16
    4, // f32
    8, // f64
    1, // bool
    0, // string
    8, // u64
    0, // text
};
// Counted from the table, so the range check in Buffer_SizeOfType follows when a code is added at
// the end; with 14 entries the codes run from 0 to 13.
constexpr int32_t kTypeCount = static_cast<int32_t>(sizeof(kTypeSizes) / sizeof(kTypeSizes[0]));

template <typename T>
void PutLittle(BufferBytes* out, T value)
{
    static_assert(sizeof(T) <= sizeof(out->inline_));
    memcpy(out->inline_, &value, sizeof(T)); // x86-64 is little-endian, as the buffer layout is
    // The pointer leads back into `out` itself, so a copied BufferBytes would still point at the
    // original's storage; fill it in place and pass it by pointer.
    out->bytes = out->inline_;
    out->length = static_cast<int32_t>(sizeof(T));
}

template <typename T>
T GetLittle(const uint8_t* bytes)
{
    T value;
    // The source may start at any address, so the bytes are copied out; reading through a cast
    // pointer would need an aligned one.
    memcpy(&value, bytes, sizeof(T));
    return value;
}

} // namespace

int32_t Buffer_SizeOfType(int32_t dataType)
{
    return dataType > 0 && dataType < kTypeCount ? kTypeSizes[dataType] : 0;
}

int32_t Buffer_AlignmentFor(int32_t requested)
{
    // Doubling from 1 keeps the result a power of two, which the mask arithmetic on positions and
    // addresses requires: 5 goes 1, 2, 4, 8; 0 or a negative request stays at 1; 5000 stops at
    // 1024.
    int32_t alignment = 1;
    while (alignment < requested && alignment < 1024) alignment <<= 1;
    return alignment;
}

bool Buffer_MakeBytes(int32_t dataType, const ScriptValue* value, BufferU32Mode u32Mode, BufferBytes* out)
{
    out->bytes = nullptr;
    out->length = 0;
    switch (dataType) {
    case BUFFER_U8:
    case BUFFER_S8:
        // The signed and unsigned codes store the same low bits, so one cast serves both and no
        // range is checked: an int32 of 300 stores 44, and -1 stores 255.
        PutLittle(out, static_cast<uint8_t>(Arg_GetInt32(value, 0)));
        return true;
    case BUFFER_U16:
    case BUFFER_S16:
        PutLittle(out, static_cast<uint16_t>(Arg_GetInt32(value, 0)));
        return true;
    case BUFFER_U32:
        if (u32Mode == BufferU32Mode::Unsigned)
            PutLittle(out, Arg_GetUInt32(value, 0));
        else
            PutLittle(out, static_cast<uint32_t>(Arg_GetInt32(value, 0)));
        return true;
    case BUFFER_S32:
        PutLittle(out, Arg_GetInt32(value, 0));
        return true;
    case BUFFER_F32:
        PutLittle(out, Arg_GetFloat(value, 0));
        return true;
    case BUFFER_F64:
        PutLittle(out, Arg_GetReal(value, 0));
        return true;
    case BUFFER_BOOL:
        PutLittle(out, static_cast<uint8_t>(Arg_GetBool(value, 0) ? 1 : 0));
        return true;
    case BUFFER_U64:
        PutLittle(out, Arg_GetInt64(value, 0));
        return true;
    case BUFFER_STRING:
    case BUFFER_TEXT: {
        const char* text = Arg_GetString(value, 0);
        if (!text) return false;
        size_t length = strlen(text) + (dataType == BUFFER_STRING ? 1 : 0);
        if (length > static_cast<size_t>(INT32_MAX)) return false;
        // No copy is made: the bytes are good only while the value keeps its text, so they must be
        // stored before the value changes.
        out->bytes = reinterpret_cast<const uint8_t*>(text);
        out->length = static_cast<int32_t>(length);
        return true;
    }
    default: // f16 and unknown codes
        return false;
    }
}

bool Buffer_ValueFromBytes(int32_t dataType, const uint8_t* bytes, ScriptValue* out)
{
    switch (dataType) {
    case BUFFER_U8:
    case BUFFER_BOOL:
        Value_SetReal(out, bytes[0]);
        return true;
    case BUFFER_S8:
        Value_SetReal(out, static_cast<int8_t>(bytes[0]));
        return true;
    case BUFFER_U16:
        Value_SetReal(out, GetLittle<uint16_t>(bytes));
        return true;
    case BUFFER_S16:
        Value_SetReal(out, GetLittle<int16_t>(bytes));
        return true;
    case BUFFER_U32:
        Value_SetReal(out, GetLittle<uint32_t>(bytes));
        return true;
    case BUFFER_S32:
        Value_SetReal(out, GetLittle<int32_t>(bytes));
        return true;
    case BUFFER_F32:
        Value_SetReal(out, GetLittle<float>(bytes));
        return true;
    case BUFFER_F64:
        Value_SetReal(out, GetLittle<double>(bytes));
        return true;
    case BUFFER_U64:
        // An int64 rather than a real, since a double holds every whole number exactly only up to
        // 2^53. The old content is released before the fields are overwritten.
        Value_Release(out);
        out->flags = 0;
        out->kind = VALUE_INT64;
        out->i64 = GetLittle<int64_t>(bytes);
        return true;
    default:
        return false;
    }
}

void Buffer_SetStringBytes(ScriptValue* out, const uint8_t* bytes, int32_t length)
{
    RefString* holder = RefString_CreateBuffer(length);
    // Copied before the release below, so `bytes` may even lie in the string that `out` still
    // holds. The length alone sets the range, so zero bytes inside are copied too.
    if (holder && holder->text && length > 0) memcpy(holder->text, bytes, static_cast<size_t>(length));
    Value_Release(out);
    out->flags = 0;
    out->kind = VALUE_STRING;
    out->str = holder;
}
