// The built-in families' mutable state and its one reset: the maths comparison tolerance and the date
// time-zone setting (the random generator the random built-ins drive is the core's).
#pragma once
#include <cstdint>

constexpr double MATH_EPSILON_DEFAULT = 1e-10;

// Everything the families keep between calls; Builtins_Reset assigns it fresh.
struct BuiltinsState {
    // Real-comparison tolerance: two reals are equal when their difference is at most this (written only by
    // math_set_epsilon).
    double mathEpsilon = MATH_EPSILON_DEFAULT;
    // 1 = local time, 0 = UTC; local at start.
    uint8_t dateTimeZone = 1;
    bool operator==(const BuiltinsState&) const = default;
};
extern BuiltinsState g_Builtins;

// Back to the start: the default tolerance and local time.
void Builtins_Reset();
