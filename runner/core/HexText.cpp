// Bytes to hex text and back.
#include "runner/core/HexText.h"

#include <cstring>

namespace {
// The value 0 to 15 of one hex digit in either case, or -1, which callers test for with a sign
// check.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

void Hex_Encode(const uint8_t* bytes, size_t count, char* out)
{
    static const char kDigits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < count; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
}

size_t Hex_PairCount(const char* text)
{
    size_t pairs = 0, length = text ? strlen(text) : 0;
    // Testing i + 1 < length keeps an empty or null text out of the loop and drops an odd last
    // character: "0A1" counts one pair.
    for (size_t i = 0; i + 1 < length; i += 2)
        if (HexDigit(text[i]) >= 0 && HexDigit(text[i + 1]) >= 0) ++pairs;
    return pairs;
}

void Hex_DecodePairs(const char* text, size_t pairs, uint8_t* out)
{
    // No length is checked here, so the text must hold at least 2 * pairs characters.
    for (size_t i = 0; i < pairs; ++i) {
        int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
        out[i] = uint8_t((high < 0 ? 0 : high) << 4 | (low < 0 ? 0 : low));
    }
}
