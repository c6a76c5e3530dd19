// The numeric halves of the Math built-ins whose results differ from the C library's: pow's special
// cases, round into a 32-bit integer, max and min over NaN, random from the C run-time sequence.
#pragma once
#include <cstddef>

// pow with the special cases decided before the C library's pow: y NaN gives NaN, y zero 1, x NaN NaN,
// |x| = 1 against an infinite y NaN, and the infinities and zeros of x by the sign of y and whether y is
// an odd integer.
double JS_MathPow(double x, double y);
// The nearest integer with ties to even, as a signed 32-bit integer; outside that range -2147483648.
double JS_MathRound(double x);
// max (or min) of the values from -Infinity (+Infinity); a NaN among them makes the result NaN.
double JS_MathMax(const double* values, size_t count);
double JS_MathMin(const double* values, size_t count);
// The next C run-time random value divided by 32767: k / 32767 for k = 0..32767, 1 included.
double JS_MathRandom();
