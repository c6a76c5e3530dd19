// UTF-8 reading and the UTF-16 string of the String built-ins.
#include "runner/scriptobj/Utf16String.h"

#include <cstring>
#include <vector>

// Converts between UTF-8 script text and UTF-16 code units. UTF8Reader walks the bytes and yields
// one code point per Next call, with 0 as the end mark that stops every loop over it.
// C_UTF16String uses it to fill its own unit array, and ToUTF8Value goes back through UTF8_Put;
// UTF16_CodeUnitAt reads straight from the text without building that array.
void UTF8Reader::Init(const char* text)
{
    start = position = text ? text : "";
    length = std::strlen(start);
}

uint32_t UTF8Reader::Next()
{
    const char* end = start + length;
    if (position >= end) return 0;
    auto byte = [&](int i) { return static_cast<uint8_t>(position[i]); };
    uint8_t lead = byte(0);
    // A lead byte matching no multi-byte pattern counts as one byte and is returned as its own
    // value. For E2 82 AC the count is 3: the lead gives 2, then 130, then 0x20AC.
    int count = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    if (position + count > end) count = static_cast<int>(end - position); // cut short by the end
    uint32_t cp = count == 1 ? lead : count == 2 ? lead & 0x1F : count == 3 ? lead & 0x0F : lead & 0x07;
    for (int i = 1; i < count; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    position += count;
    return cp;
}

namespace {
// Code points of the text (a NUL byte ends it).
template <typename F> void EachCodePoint(const char* text, F f)
{
    UTF8Reader reader;
    reader.Init(text);
    while (uint32_t cp = reader.Next()) f(cp);
}
} // namespace

// Reads the text twice: once to count units, once to fill them. Both passes must use the same test
// for two-unit code points, or the fill would overrun the array.
C_UTF16String::C_UTF16String(const char* utf8)
{
    int32_t n = 0;
    EachCodePoint(utf8, [&](uint32_t cp) { n += cp > 0xFFFF ? 2 : 1; });
    length = n;
    units = new uint16_t[n > 0 ? n : 1]();
    int32_t at = 0;
    EachCodePoint(utf8, [&](uint32_t cp) {
        if (cp < 0x10000) {
            units[at++] = static_cast<uint16_t>(cp);
        } else {
            // U+1F600 gives D83D, then DE00. The low half needs no subtraction because 0x10000 has
            // no bits in the lowest ten.
            units[at++] = static_cast<uint16_t>(0xD800 | (((cp - 0x10000) >> 10) & 0x3FF));
            units[at++] = static_cast<uint16_t>(0xDC00 | (cp & 0x3FF));
        }
    });
}

C_UTF16String::~C_UTF16String() { delete[] units; }

// Writes no NUL and checks no space: the caller provides up to 4 bytes. U+00E9 becomes C3 A9.
char* UTF8_Put(char* out, uint32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void C_UTF16String::ToUTF8Value(ScriptValue* out, int32_t start, int32_t count) const
{
    // The start is clamped before the count, so length - start below is never negative.
    if (start < 0) start = 0;
    if (start > length) start = length;
    if (count < 0) count = 0;
    if (count > length - start) count = length - start;
    std::vector<char> buffer(static_cast<size_t>(count) * 6 + 1, 0);
    char* w = buffer.data();
    const int32_t end = start + count;
    for (int32_t i = start; i < end; ++i) {
        uint32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < end) {
            uint32_t low = units[i + 1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                w = UTF8_Put(w, ((u - 0xD800) << 10) + (low - 0xDC00) + 0x10000);
                ++i;
            }
            continue; // an unpaired high surrogate before another unit is dropped
        }
        w = UTF8_Put(w, u);
    }
    *w = 0;
    Value_SetString(out, buffer.data());
}

// Positions are code units, not bytes. An empty needle matches at the start position, or at the
// length when the start lies beyond it.
int32_t C_UTF16String::IndexOf(const C_UTF16String& needle, int32_t start) const
{
    if (needle.length == 0) return start < length ? start : length;
    if (start >= length) return -1;
    for (int32_t at = start < 0 ? 0 : start; at + needle.length <= length; ++at) {
        if (std::memcmp(units + at, needle.units, sizeof(uint16_t) * static_cast<size_t>(needle.length)) == 0) return at;
    }
    return -1;
}

// Decodes from the beginning on each call, so the cost grows with the index. A code point above
// FFFF takes two indexes: in "a", U+1F600, "b" the "b" is at 3.
uint16_t UTF16_CodeUnitAt(const ScriptValue* value, int32_t index)
{
    if (index < 0) return 0;
    UTF8Reader reader;
    reader.Init(Value_GetStringText(value));
    int32_t at = 0;
    while (uint32_t cp = reader.Next()) {
        if (cp <= 0xFFFF) {
            if (at == index) return static_cast<uint16_t>(cp);
            ++at;
        } else {
            if (at == index) return static_cast<uint16_t>((((cp - 0x10000) >> 10) & 0x3FF) | 0xD800);
            if (at + 1 == index) return static_cast<uint16_t>((cp & 0x3FF) | 0xDC00);
            at += 2;
        }
    }
    return 0;
}
