// Number to text: correctly rounded decimal digits from the standard library's conversion, laid out here.
#include "runner/scriptobj/NumberToText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// A bounded writer: every put checks that room for the terminator stays.
struct TextWriter {
    // The next free byte. It never passes `last`, so Finish has a place for its zero even after a
    // refused Put.
    char* at;
    char* last; // the byte kept for the terminator

    bool Put(char c)
    {
        if (at >= last) return false;
        *at++ = c;
        return true;
    }
    // A text that does not fit is cut, not undone; Number_FormatDigits then returns null and the
    // buffer holds a partial text.
    bool Put(const char* text, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            if (!Put(text[i])) return false;
        return true;
    }
    // A zero or negative count writes nothing and succeeds.
    bool Repeat(char c, long n)
    {
        for (long i = 0; i < n; ++i)
            if (!Put(c)) return false;
        return true;
    }
    char* Finish()
    {
        *at = 0;
        return at;
    }
};

// Seventeen significant digits are enough to tell any two doubles apart.
constexpr int kShortestDigitsMax = 17;
constexpr size_t kExponentChars = 8; // "e-324" and room for the point and sign
}

// Lets to_chars write scientific text into a scratch buffer, then copies its digits to `out` and
// derives `point` from its exponent. A result of 0 means failure, and Number_FormatShortest turns
// it into null.
int Number_ShortestDigits(double magnitude, int mode, int digitCount, char* out, size_t capacity, int* point)
{
    int wanted = mode == 2 && digitCount > 0 ? digitCount : kShortestDigitsMax;
    // Up to 48 wanted digits give 64 bytes and stay in the local array; 49 give 65 and go to the
    // heap.
    size_t scratchSize = static_cast<size_t>(wanted) + kExponentChars + 8;
    char local[64];
    std::unique_ptr<char[]> heap;
    char* scratch = local;
    if (scratchSize > sizeof local) {
        heap.reset(new (std::nothrow) char[scratchSize]);
        if (!heap) return 0;
        scratch = heap.get();
    }
    char* scratchEnd = scratch + scratchSize - 1; // room for the terminator the exponent is read up to
    // The precision counts the digits after the point, hence one less than asked for: 1234.5 with
    // three digits becomes "1.23e+03".
    std::to_chars_result r = mode == 2 && digitCount > 0
        ? std::to_chars(scratch, scratchEnd, magnitude, std::chars_format::scientific, digitCount - 1)
        : std::to_chars(scratch, scratchEnd, magnitude, std::chars_format::scientific);
    if (r.ec != std::errc{}) return 0;
    *r.ptr = 0;

    // "d.ddde+XX": the digits without the point, then the exponent.
    int count = 0;
    const char* p = scratch;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p == '.') continue;
        // Keeps one byte of `out` free for the terminator.
        if (static_cast<size_t>(count) + 1 >= capacity) return 0;
        out[count++] = *p;
    }
    // One digit stands before the point in the scratch text but none in the 0.d1d2 form, so
    // `point` is the exponent plus one: 123.456 is "1.23456e+02", which gives digits 123456 and
    // point 3.
    int exponent = p < r.ptr ? static_cast<int>(strtol(p + 1, nullptr, 10)) : 0;
    while (count > 1 && out[count - 1] == '0') --count;
    // Written after the trailing zeros are dropped: 1500 asked for with four digits is "1.500e+03"
    // and leaves "15" with point 4.
    out[count] = 0;
    *point = exponent + 1;
    return count;
}

char* Number_FormatDigits(char* buffer, const char* digits, int count, int point, bool negative, size_t size)
{
    // A first check only. Padding zeros can need more room than this, and then the writer refuses.
    if (count < 1 || size < static_cast<size_t>(count) + 6) return nullptr;
    TextWriter w{buffer, buffer + size - 1};
    if (negative && !w.Put('-')) return nullptr;
    bool ok = true;
    // With the single digit 1, 1e20 has point 21 and is still plain, while 1e21 has point 22 and
    // turns exponential.
    if (point <= -6 || point > count + 20) {
        ok = w.Put(digits[0]);
        if (ok && count > 1) ok = w.Put('.') && w.Put(digits + 1, static_cast<size_t>(count - 1));
        // The exponential form has one digit before its point, so its exponent is one below
        // `point`.
        int e = point - 1;
        char exponent[16];
        std::to_chars_result r = std::to_chars(exponent, exponent + sizeof exponent, e < 0 ? -e : e);
        ok = ok && w.Put('e') && w.Put(e < 0 ? '-' : '+') && w.Put(exponent, static_cast<size_t>(r.ptr - exponent));
    } else if (point > 0) {
        // Limited to the digits there are; the rest is zeros. "15" with point 4 writes "15" and
        // then two zeros.
        int whole = point < count ? point : count;
        ok = w.Put(digits, static_cast<size_t>(whole));
        if (ok && count > point) ok = w.Put('.') && w.Put(digits + point, static_cast<size_t>(count - point));
        if (ok && point > count) ok = w.Repeat('0', point - count);
    } else {
        // "5" with point -2 becomes "0.", two zeros and "5": 0.005.
        ok = w.Put("0.", 2) && w.Repeat('0', -point) && w.Put(digits, static_cast<size_t>(count));
    }
    return ok ? w.Finish() : nullptr;
}

// Deals with NaN, the infinities and the zeros itself, since Number_ShortestDigits takes only
// finite, non-zero magnitudes, and passes the rest through the digit and layout steps.
char* Number_FormatShortest(char* buffer, double d, int digits, size_t size)
{
    if (digits < 0) digits = 0;
    // At least 10 bytes from here on, exactly enough for "-Infinity" and its terminator, so the
    // special cases below need not check Put.
    if (!buffer || size < static_cast<size_t>(digits) + 10) return nullptr;
    // The sign is read from the bits because -0.0 < 0 is false.
    uint64_t bits = std::bit_cast<uint64_t>(d);
    bool negative = (bits >> 63) != 0;
    uint64_t exponentBits = (bits >> 52) & 0x7FF;
    uint64_t mantissa = bits & 0xFFFFFFFFFFFFFull;
    TextWriter w{buffer, buffer + size - 1};
    if (exponentBits == 0x7FF) {
        if (mantissa) w.Put("NaN", 3);
        else {
            if (negative) w.Put('-');
            w.Put("Infinity", 8);
        }
        return w.Finish();
    }
    if (exponentBits == 0 && mantissa == 0) {
        if (negative) w.Put('-');
        w.Put('0');
        return w.Finish();
    }
    char local[64];
    std::unique_ptr<char[]> heap;
    char* digitText = local;
    size_t capacity = sizeof local;
    // One digit more than asked for and a terminator: 62 digits fit in the local array, 63 do not.
    if (static_cast<size_t>(digits) + 2 > capacity) {
        capacity = static_cast<size_t>(digits) + 2;
        heap.reset(new (std::nothrow) char[capacity]);
        if (!heap) return nullptr;
        digitText = heap.get();
    }
    int point = 0;
    int count = Number_ShortestDigits(negative ? -d : d, digits > 0 ? 2 : 0, digits, digitText, capacity, &point);
    if (count == 0) return nullptr;
    return Number_FormatDigits(buffer, digitText, count, point, negative, size);
}
