// The built-in families' mutable state and its one reset: the maths comparison tolerance and the date
// time-zone setting (the random generator the random built-ins drive is the core's).
#pragma once
#include <cstdint>

constexpr double MATH_EPSILON_DEFAULT = 1e-10;

// Real-comparison tolerance: two reals are equal when their difference is at most this (written only by
// math_set_epsilon).
extern double Math_Epsilon;

// 1 = local time, 0 = UTC; local at start.
extern uint8_t DateTimeZoneSetting;

// Back to the start: the default tolerance and local time.
void Builtins_Reset();
