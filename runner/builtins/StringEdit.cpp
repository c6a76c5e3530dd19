// String built-ins that build new texts: delete, insert, case, repetition, filters, replacement, formatting
// and the character-code conversions.
#include <cstdio>
#include <cstring>
#include <string>
#include <utf8proc.h>

#include "runner/builtins/StringBuiltins.h"
#include "runner/core/Utf8.h"
#include "runner/core/ArgFetch.h"

namespace {

// Sets the result to the holder's text and frees the holder.
void SetAndFree(ScriptValue& result, char* holder)
{
    Value_SetString(&result, holder ? holder : "");
    Code_Free(holder);
}

// Maps every character through `map` when `test` holds; the byte length may change.
template <typename Test, typename Map>
void MapCase(ScriptValue& result, const char* text, Test test, Map map)
{
    auto mapped = [&](uint32_t c) -> uint32_t {
        if (!test(c)) return c;
        utf8proc_int32_t m = map(c);
        return (m >= 0 && m <= 0x10FFFF) ? static_cast<uint32_t>(m) : c;
    };
    int32_t size = 0;
    for (const char* p = text; *p;) size += UTF8_CharSize(mapped(UTF8_DecodeChar(&p)));
    char* out = String_Allocate(size + 1);
    char* w = out;
    for (const char* p = text; *p;) UTF8_EncodeChar(&w, mapped(UTF8_DecodeChar(&p)));
    *w = '\0';
    SetAndFree(result, out);
}

template <typename Keep>
void Filter(ScriptValue& result, const char* text, Keep keep)
{
    std::string out;
    for (const char* p = text; *p; ++p)
        if (keep(*p)) out += *p;
    Value_SetString(&result, out.c_str());
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Replace(ScriptValue& result, ScriptValue* args, bool all)
{
    const char* text = Builtin_TextArg(args, 0);
    const char* search = Builtin_TextArg(args, 1);
    const char* replacement = Builtin_TextArg(args, 2);
    char* holder = nullptr;
    String_Replace(&holder, text, search, replacement, all);
    SetAndFree(result, holder);
}

// Widths and precisions beyond this would only ask for gigabytes of blanks or zeros.
constexpr int64_t kFormatLimit = 10000;

int32_t ClampFormat(int64_t n)
{
    if (n > kFormatLimit) return static_cast<int32_t>(kFormatLimit);
    if (n < -kFormatLimit) return static_cast<int32_t>(-kFormatLimit);
    return static_cast<int32_t>(n);
}

} // namespace

VEXA_BUILTIN(F_StringDelete)
{
    const char* text = Builtin_TextArg(args, 0);
    int32_t position = Arg_GetInt32(args, 1);
    int32_t count = Arg_GetInt32(args, 2);
    int32_t length = static_cast<int32_t>(strlen(text));
    char* copy = String_Allocate(length + 1);
    memcpy(copy, text, static_cast<size_t>(length) + 1);
    UTF8_DeleteChars(copy, position, count);
    SetAndFree(result, copy);
}

VEXA_BUILTIN(F_StringInsert)
{
    const char* inserted = Builtin_TextArg(args, 0);
    const char* text = Builtin_TextArg(args, 1);
    int32_t k = Arg_GetInt32(args, 2) - 1;
    if (k < 0) k = 0;
    const char* split = text;
    for (; k > 0 && *split; --k) UTF8_DecodeChar(&split);
    size_t head = static_cast<size_t>(split - text), middle = strlen(inserted), tail = strlen(split);
    char* out = String_Allocate(static_cast<int32_t>(head + middle + tail + 1));
    memcpy(out, text, head);
    memcpy(out + head, inserted, middle);
    memcpy(out + head + middle, split, tail + 1);
    SetAndFree(result, out);
}

VEXA_BUILTIN(F_StringLower)
{
    MapCase(result, Builtin_TextArg(args, 0), [](uint32_t c) { return utf8proc_isupper(c); },
            [](uint32_t c) { return utf8proc_tolower(c); });
}

VEXA_BUILTIN(F_StringUpper)
{
    MapCase(result, Builtin_TextArg(args, 0), [](uint32_t c) { return utf8proc_islower(c); },
            [](uint32_t c) { return utf8proc_toupper(c); });
}

VEXA_BUILTIN(F_StringRepeat)
{
    const char* text = Builtin_TextArg(args, 0);
    int32_t count = Arg_GetInt32(args, 1);
    int64_t length = static_cast<int64_t>(strlen(text));
    // A result that a string cannot hold (over 2 GB) is given as the empty string.
    if (count <= 0 || length == 0 || length * count >= INT32_MAX) {
        Value_SetString(&result, "");
        return;
    }
    int32_t total = static_cast<int32_t>(length * count);
    char* out = String_Allocate(total + 1);
    for (int32_t i = 0; i < count; ++i) memcpy(out + i * length, text, static_cast<size_t>(length));
    out[total] = '\0';
    SetAndFree(result, out);
}

VEXA_BUILTIN(F_StringLetters) { Filter(result, Builtin_TextArg(args, 0), IsLetter); }
VEXA_BUILTIN(F_StringDigits) { Filter(result, Builtin_TextArg(args, 0), IsDigit); }
VEXA_BUILTIN(F_StringLettersDigits)
{
    Filter(result, Builtin_TextArg(args, 0), [](char c) { return IsLetter(c) || IsDigit(c); });
}

VEXA_BUILTIN(F_StringReplace) { Replace(result, args, false); }
VEXA_BUILTIN(F_StringReplaceAll) { Replace(result, args, true); }

VEXA_BUILTIN(F_StringFormat)
{
    if (args[0].Kind() == VALUE_STRING) {
        Value_Assign(&result, &args[0]);
        return;
    }
    double value = Arg_GetReal(args, 0);
    int64_t total = Arg_GetInt32(args, 1);
    int64_t decimals = Arg_GetInt32(args, 2);
    // Field width total + decimals (the point takes one of the total places), precision decimals; widths
    // and precisions go in as arguments, so a negative precision is the default one, not a broken format.
    int32_t width = ClampFormat(total + decimals);
    int32_t precision = ClampFormat(decimals);
    int n = snprintf(nullptr, 0, "%*.*f", width, precision, value);
    std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    snprintf(text.data(), text.size(), "%*.*f", width, precision, value);
    Value_SetString(&result, text.c_str());
}

VEXA_BUILTIN(F_Chr)
{
    int32_t n = Arg_GetInt32(args, 0);
    // Up to U+10FFFF as it is; a negative number keeps its low 7 bits and a larger one its low 16.
    uint32_t c = n <= 127 ? static_cast<uint32_t>(n & 0x7F) : n <= 0x10FFFF ? static_cast<uint32_t>(n)
                                                                            : static_cast<uint32_t>(n) & 0xFFFF;
    char bytes[5] = {};
    char* w = bytes;
    UTF8_EncodeChar(&w, c);
    Value_SetString(&result, bytes);
}

VEXA_BUILTIN(F_AnsiChar)
{
    char bytes[2] = {static_cast<char>(Arg_GetInt32(args, 0) & 0xFF), '\0'};
    Value_SetString(&result, bytes);
}
