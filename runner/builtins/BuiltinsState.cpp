// The built-in families' mutable state and its reset.
#include "runner/builtins/BuiltinsState.h"

double Math_Epsilon = MATH_EPSILON_DEFAULT;
uint8_t DateTimeZoneSetting = 1;

void Builtins_Reset()
{
    Math_Epsilon = MATH_EPSILON_DEFAULT;
    DateTimeZoneSetting = 1;
}
