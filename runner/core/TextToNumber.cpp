// Text to number: the string grammar of ToNumber, and ToNumber over every kind of value.
#include "runner/core/TextToNumber.h"

#include "runner/core/CoreUpCalls.h"

#include "runner/core/ScriptValue.h"
#include "runner/core/WhiteSpace.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
// Turns text and script values into doubles. JS_TextToNumber skips leading white space, lets
// ParseNumberAt read one number and report where it stopped, then accepts the value only if
// nothing but white space follows. JS_ToNumber dispatches on the value's kind, sending strings
// along that path and objects through the toPrimitiveNumber hook, whose result it converts in
// turn.
constexpr const char kDigitsLower[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr const char kDigitsUpper[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Skips white space; returns the first other character's position.
const char* SkipWhiteSpace(const char* p)
{
    for (;;) {
        const char* next = p;
        uint32_t c = Text_DecodeChar16(&next);
        // The position advances only past white space, so the result points at the start of the
        // character that stopped the scan; the zero test keeps it on the terminator.
        if (c == 0 || !JS_IsWhiteSpace(c)) return p;
        p = next;
    }
}

// Reads one number at p. A null *end means that no number starts here; otherwise *end is the first
// unread character, which the caller must still check.
double ParseNumberAt(const char* p, const char** end)
{
    if ((p[0] == '0') && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        if (!JS_IsDigitOfRadix(static_cast<unsigned char>(*p), 16)) {
            *end = nullptr;
            return 0;
        }
        uint32_t value = 0; // accumulates with 32-bit wrap-around, read back as signed
        for (; JS_IsDigitOfRadix(static_cast<unsigned char>(*p), 16); ++p)
            value = value * 16u + static_cast<uint32_t>(JS_DigitValue(static_cast<unsigned char>(*p), 16));
        *end = p;
        // "0xFFFFFFFF" gives -1, and "0x100000001" gives 1 because its top digit is shifted out.
        return static_cast<double>(static_cast<int32_t>(value));
    }
    if (p[0] == 'I') {
        if (strncmp(p, "Infinity", 8) != 0) {
            *end = nullptr;
            return 0;
        }
        *end = p + 8;
        return std::numeric_limits<double>::infinity();
    }
    if (p[0] == '-' || p[0] == '+') {
        if (strncmp(p + 1, "Infinity", 8) == 0) {
            *end = p + 9;
            return p[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        }
    } else if (!(p[0] >= '0' && p[0] <= '9') && p[0] != '.') {
        *end = nullptr;
        // strtod would read a bare "nan" or "inf" as a number, so such a first character is
        // refused before the call.
        return 0;
    }
    char* stop = nullptr;
    double value = strtod(p, &stop);
    *end = stop; // no conversion leaves stop at p, whose character then makes the result NaN
    return value;
}
}

double JS_NaN() { return std::bit_cast<double>(uint64_t{0x7FFFFFFFFFFFFFFFull}); }

int JS_DigitValue(int character, int radix)
{
    // Each table holds 36 digits, so the upper radix limit also bounds the loop's index.
    if (radix < 2 || radix > 36 || character == 0) return -1;
    for (int i = 0; i < radix; ++i)
        if (character == kDigitsLower[i] || character == kDigitsUpper[i]) return i;
    return -1;
}

bool JS_IsDigitOfRadix(int character, int radix) { return JS_DigitValue(character, radix) >= 0; }

double JS_TextToNumber(const char* text)
{
    if (!text || !*text) return 0.0;
    const char* p = SkipWhiteSpace(text);
    if (!*p) return 0.0;
    const char* end = nullptr;
    double value = ParseNumberAt(p, &end);
    if (!end) return JS_NaN();
    // "12 " passes as 12, while "12px" stops at the p and gives NaN.
    end = SkipWhiteSpace(end);
    return *end ? JS_NaN() : value;
}

int JS_ToNumber(ScriptValue* out, ScriptValue* value)
{
    // The argument is computed before the release, so out and value may be the same ScriptValue.
    auto setReal = [out](double real) {
        Value_Release(out);
        out->flags = 0;
        out->kind = VALUE_REAL;
        out->real = real;
    };
    switch (value->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL: setReal(value->real); return JS_STATUS_DONE;
    case VALUE_INT32: setReal(value->i32); return JS_STATUS_DONE;
    case VALUE_INT64: setReal(static_cast<double>(value->i64)); return JS_STATUS_DONE;
    case VALUE_NULL: setReal(0.0); return JS_STATUS_DONE;
    case VALUE_UNDEFINED: setReal(JS_NaN()); return JS_STATUS_DONE;
    case VALUE_STRING: setReal(JS_TextToNumber(Value_GetStringText(value))); return JS_STATUS_DONE;
    case VALUE_OBJECT: {
        // The primitive value of an object comes from the script object model (name-keyed mode only).
        if (!g_CoreUpCalls.toPrimitiveNumber) return JS_STATUS_FAILED;
        ScriptValue primitive = Value_MakeUndefined();
        int status = g_CoreUpCalls.toPrimitiveNumber(&primitive, value);
        // A primitive that is again an object fails here, which keeps the recursion to one level.
        // Other statuses from the hook, such as throwing, go back to the caller unchanged.
        if (status == JS_STATUS_DONE) status = primitive.Kind() == VALUE_OBJECT ? JS_STATUS_FAILED : JS_ToNumber(out, &primitive);
        Value_Free(&primitive);
        return status;
    }
    default: return JS_STATUS_DONE;
    }
}
