// Base64 of the standard alphabet: three bytes to four characters, "=" padding, no line breaks.
#include "runner/core/Hashing.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a character, or -1 outside the alphabet.
int DecodeChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

void Base64_Encode(const void* bytes, size_t length, char* out)
{
    const auto* in = static_cast<const uint8_t*>(bytes);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t group = uint32_t(in[i]) << 16 | uint32_t(in[i + 1]) << 8 | in[i + 2];
        *out++ = kAlphabet[group >> 18];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = kAlphabet[(group >> 6) & 63];
        *out++ = kAlphabet[group & 63];
    }
    size_t left = length - i;
    if (left > 0) {
        uint32_t group = uint32_t(in[i]) << 16 | (left == 2 ? uint32_t(in[i + 1]) << 8 : 0);
        *out++ = kAlphabet[group >> 18];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    *out = '\0';
}

void Base64_Decode(const char* text, size_t capacity, void* out, bool terminate)
{
    if (capacity == 0) return;
    auto* bytes = static_cast<uint8_t*>(out);
    size_t limit = capacity - 1;
    size_t written = 0;
    auto put = [&](uint32_t value) {
        if (written < limit) bytes[written++] = static_cast<uint8_t>(value);
    };
    uint32_t group = 0;
    int count = 0;
    for (const char* p = text ? text : ""; written < limit; ++p) {
        int value = DecodeChar(static_cast<unsigned char>(*p));
        if (value < 0) break;   // '=', any other character, or the end of the text
        group = group << 6 | uint32_t(value);
        if (++count == 4) {
            put(group >> 16);
            put(group >> 8);
            put(group);
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        put(group >> 4);
    } else if (count == 3) {
        put(group >> 10);
        put(group >> 2);
    }
    // The decoded bytes never pass capacity - 1, so the terminator always fits.
    if (terminate) bytes[written] = 0;
}
