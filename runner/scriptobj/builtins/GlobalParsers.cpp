// The text halves of the global parseInt and parseFloat.
#include "runner/scriptobj/builtins/GlobalParsers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "runner/core/TextToNumber.h"

namespace {
const char* SkipSpace(const char* p)
{
    while (*p == '\t' || *p == '\n' || *p == '\f' || *p == '\r' || *p == ' ') ++p;
    return p;
}

// The second character is read only after a '0', so the test does not look past the terminator.
bool HexPrefix(const char* p) { return p[0] == '0' && (p[1] == 'x' || p[1] == 'X'); }
}

double JS_ParseIntText(const char* text, int32_t radix)
{
    if (!text) return JS_NaN();
    const char* p = SkipSpace(text);
    double sign = 1;
    if (*p == '-' || *p == '+') sign = *p++ == '-' ? -1 : 1;
    if (radix != 0 && (radix < 2 || radix > 36)) return JS_NaN();
    // The prefix is optional for radix 16. Other explicit radixes leave it in place, so "0x1F"
    // with radix 10 reads just the 0.
    if (radix == 16 && HexPrefix(p)) p += 2;
    if (radix == 0) {
        radix = 10;
        if (HexPrefix(p)) {
            radix = 16;
            p += 2;
        }
    }
    // At least one digit must follow the sign and prefix: "0x" alone gives NaN, while "12px" gives
    // 12.
    if (!JS_IsDigitOfRadix(static_cast<unsigned char>(*p), radix)) return JS_NaN();
    uint32_t value = 0;
    for (int digit; (digit = JS_DigitValue(static_cast<unsigned char>(*p), radix)) >= 0; ++p)
        value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
    // The cast makes large values wrap: "4294967295" fills all 32 bits and comes out as -1.
    return sign * static_cast<double>(static_cast<int32_t>(value));
}

double JS_ParseFloatText(const char* text)
{
    if (!text) return JS_NaN();
    const char* p = SkipSpace(text);
    char* end = nullptr;
    // strtod sets errno but does not clear it. With it reset, "1e999" (infinite with ERANGE) gives
    // NaN while the text "Infinity" stays infinite.
    errno = 0;
    double value = strtod(p, &end);
    if (end == p || (std::isinf(value) && errno == ERANGE)) return JS_NaN();
    return value;
}
