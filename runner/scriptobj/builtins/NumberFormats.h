// Number texts of the Number built-ins: the shortest decimal text of ToString, radix text, and the fixed,
// exponential and precision formats (the C library's "%.*f", "%.*e" and "%.*g").
#pragma once
#include <cstddef>

// Buffer sizes the formats are written into.
constexpr size_t JS_RADIX_TEXT_SIZE = 1280;
constexpr size_t JS_FORMAT_TEXT_SIZE = 256;

// ToString of a number: "NaN", "Infinity", "-Infinity", "0" for both zeros, else the shortest digits.
// `size` must be at least 32.
void JS_NumberText(double value, char* out, size_t size);

// The value's digits in radix 2..36 (lowercase letters), as "-10.1" for -2.5 in radix 2. A fraction is
// written until it is exhausted; one that never ends (odd radices) stops once the digits go past the
// precision the double carries. Never writes past `size` (at least 64; JS_RADIX_TEXT_SIZE holds every
// double). NaN and the infinities give their ToString text.
void JS_NumberRadixText(double value, int radix, char* out, size_t size);

// toFixed (digits 0..20): the ToString text at or above 1e21 in magnitude, "NaN" for NaN, else "%.*f".
void JS_NumberFixedText(double value, int digits, char* out, size_t size);
// toExponential (digits 0..20): "NaN" for NaN, else "%.*e".
void JS_NumberExponentialText(double value, int digits, char* out, size_t size);
// toPrecision (precision 1..20): "NaN" for NaN, else "%.*g", widened with "%.*f" to the precision when
// that text is shorter and has no point.
void JS_NumberPrecisionText(double value, int precision, char* out, size_t size);
