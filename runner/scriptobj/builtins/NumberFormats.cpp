// Number texts of the Number built-ins.
#include "runner/scriptobj/builtins/NumberFormats.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "runner/scriptobj/NumberToText.h"

namespace {
const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Writes the special texts of NaN and the infinities; false for a finite value.
bool SpecialText(double value, char* out, size_t size)
{
    if (std::isfinite(value)) return false;
    snprintf(out, size, "%s", std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    return true;
}
}

void JS_NumberText(double value, char* out, size_t size)
{
    if (SpecialText(value, out, size)) return;
    if (value == 0) {
        snprintf(out, size, "0");
        return;
    }
    if (!Number_FormatShortest(out, value, 0, size)) snprintf(out, size, "NaN");
}

void JS_NumberRadixText(double value, int radix, char* out, size_t size)
{
    if (SpecialText(value, out, size)) return;
    const double r = radix;
    size_t n = 0;
    const size_t limit = size - 1; // room for the terminator
    if (std::signbit(value) && value != 0) out[n++] = '-';
    double magnitude = std::fabs(value);
    double integer = std::floor(magnitude), fraction = magnitude - integer;

    // Integer digits come out least significant first.
    size_t first = n;
    if (integer == 0) out[n++] = '0';
    while (integer > 0 && n < limit) {
        out[n++] = kDigits[static_cast<int>(std::fmod(integer, r))];
        integer = std::floor(integer / r);
    }
    for (size_t a = first, b = n - 1; a < b; ++a, --b) {
        char t = out[a];
        out[a] = out[b];
        out[b] = t;
    }

    if (fraction != 0 && n + 1 < limit) {
        out[n++] = '.';
        // Half the distance to the next double: once the remaining fraction is below it (scaled with each
        // digit), no digit carries information, which ends the expansions that never reach zero.
        double delta = 0.5 * (std::nextafter(magnitude, INFINITY) - magnitude);
        if (delta <= 0) delta = std::nextafter(0.0, 1.0);
        const bool terminates = radix % 2 == 0;
        while (fraction != 0 && n < limit) {
            fraction *= r;
            delta *= r;
            int digit = static_cast<int>(fraction);
            out[n++] = kDigits[digit];
            fraction -= digit;
            if (!terminates && fraction < delta) break;
        }
    }
    out[n] = 0;
}

void JS_NumberFixedText(double value, int digits, char* out, size_t size)
{
    if (std::isnan(value)) snprintf(out, size, "NaN");
    else if (std::fabs(value) >= 1e21) JS_NumberText(value, out, size);
    else snprintf(out, size, "%.*f", digits, value);
}

void JS_NumberExponentialText(double value, int digits, char* out, size_t size)
{
    if (std::isnan(value)) snprintf(out, size, "NaN");
    else snprintf(out, size, "%.*e", digits, value);
}

void JS_NumberPrecisionText(double value, int precision, char* out, size_t size)
{
    if (std::isnan(value)) {
        snprintf(out, size, "NaN");
        return;
    }
    snprintf(out, size, "%.*g", precision, value);
    int length = static_cast<int>(strlen(out));
    if (precision > length && !strchr(out, '.')) snprintf(out, size, "%.*f", precision - length, value);
}
