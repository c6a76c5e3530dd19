// String built-ins that measure, search and read texts: positions are 1-based characters.
#include <cstring>

#include "runner/builtins/StringBuiltins.h"
#include "runner/core/Utf8.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"

namespace {

// Skips `count` characters, stopping at the terminator.
const char* SkipChars(const char* p, int32_t count)
{
    while (count-- > 0 && *p) {
        const char* q = p;
        UTF8_DecodeChar(&q);
        p = q;
    }
    return p;
}

// 1-based position to a 0-based skip count; positions below 1 count as 1.
int32_t PositionArg(ScriptValue* args, int32_t n)
{
    int32_t position = Arg_GetInt32(args, n);
    return position < 1 ? 0 : position - 1;
}

} // namespace

VEXA_BUILTIN(F_StringLength) { Value_SetReal(&result, UTF8_Length(Builtin_TextArg(args, 0))); }

VEXA_BUILTIN(F_StringByteLength) { Value_SetReal(&result, static_cast<double>(strlen(Builtin_TextArg(args, 0)))); }

VEXA_BUILTIN(F_StringPos)
{
    const char* search = Builtin_TextArg(args, 0);
    const char* text = Builtin_TextArg(args, 1);
    Value_SetReal(&result, UTF8_FindIndex(search, text) + 1);
}

VEXA_BUILTIN(F_StringCount)
{
    const char* search = Builtin_TextArg(args, 0);
    const char* text = Builtin_TextArg(args, 1);
    int32_t count = 0;
    const char* p = text;
    while (*p) {
        const char* match = UTF8_FindFirst(p, search);
        if (!match) break;
        ++count;
        p = SkipChars(match, 1); // overlapping occurrences count too
    }
    Value_SetReal(&result, count);
}

VEXA_BUILTIN(F_StringCopy)
{
    const char* text = Builtin_TextArg(args, 0);
    int32_t skip = PositionArg(args, 1);
    int32_t count = Arg_GetInt32(args, 2);
    const char* from = SkipChars(text, skip);
    const char* to = SkipChars(from, count < 0 ? 0 : count);
    Builtin_SetStringBytes(result, from, static_cast<int32_t>(to - from));
}

VEXA_BUILTIN(F_StringCharAt)
{
    const char* p = SkipChars(Builtin_TextArg(args, 0), PositionArg(args, 1));
    if (!*p) {
        Value_SetString(&result, "");
        return;
    }
    char buffer[5] = {}; // a character of up to 4 bytes and the terminator
    char* out = buffer;
    UTF8_EncodeChar(&out, UTF8_PeekChar(p));
    Value_SetString(&result, buffer);
}

VEXA_BUILTIN(F_StringOrdAt)
{
    const char* p = SkipChars(Builtin_TextArg(args, 0), PositionArg(args, 1));
    Value_SetReal(&result, *p ? double(UTF8_PeekChar(p)) : -1.0);
}

VEXA_BUILTIN(F_StringByteAt)
{
    const char* text = Builtin_TextArg(args, 0);
    int32_t index = PositionArg(args, 1);
    int32_t length = static_cast<int32_t>(strlen(text));
    // Past the end reads the last byte; an empty text has none and gives 0.
    if (index >= length) index = length - 1;
    double byte = index < 0 ? 0 : static_cast<signed char>(text[index]);
    Value_SetReal(&result, byte);
}

VEXA_BUILTIN(F_StringSetByteAt)
{
    const char* text = Builtin_TextArg(args, 0);
    int32_t position = Arg_GetInt32(args, 1);
    int32_t byte = Arg_GetInt32(args, 2);
    int32_t length = static_cast<int32_t>(strlen(text));
    if (position < 1 || position > length) {
        Error_ReportRuntime("string_set_byte_at : index beyond end of string", false);
        Value_SetString(&result, text);
        return;
    }
    char* copy = String_Allocate(length + 1);
    memcpy(copy, text, static_cast<size_t>(length) + 1);
    copy[position - 1] = static_cast<char>(byte & 0xFF); // a zero byte ends the text there
    Value_SetString(&result, copy);
    Code_Free(copy);
}

VEXA_BUILTIN(F_Ord)
{
    const char* text = Builtin_TextArg(args, 0);
    Value_SetReal(&result, *text ? UTF8_PeekChar(text) : 0);
}
