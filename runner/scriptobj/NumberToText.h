// Number to text: the decimal digits of a double (shortest round trip, or a given count of significant
// digits) and their layout as plain or exponential text, as script numbers print.
#pragma once
#include <cstddef>

// Writes the text of `d` into `buffer` (`size` bytes) and returns its end (the terminating zero), or null
// when the buffer is smaller than digits + 10 bytes or the text does not fit. `digits` > 0 asks for that
// many significant digits, 0 or less for the shortest digits that read back as the same double. NaN writes
// "NaN", the infinities "Infinity" and "-Infinity", the zeros "0" and "-0".
char* Number_FormatShortest(char* buffer, double d, int digits, size_t size);

// The digits of a finite, non-zero magnitude: no leading or trailing zeros, the value being
// 0.d1d2...dk x 10^point. Mode 0 gives the shortest round-trip digits, mode 2 `digitCount` significant
// digits correctly rounded. Writes at most `capacity` - 1 digits and a terminator; returns k (0 when
// `capacity` cannot hold them).
int Number_ShortestDigits(double magnitude, int mode, int digitCount, char* out, size_t capacity, int* point);

// Lays out k digits with decimal point position `point`: exponential ("1.5e+300", "1e-7") when
// point <= -6 or point > k + 20, else plain ("123.456", "0.000001", "12300000000000000000000"). Null when
// the buffer is smaller than k + 6 bytes or the text does not fit.
char* Number_FormatDigits(char* buffer, const char* digits, int count, int point, bool negative, size_t size);
