// Text to number: the string grammar of the script's ToNumber, and ToNumber of any value.
#pragma once
#include <cstdint>

struct ScriptValue;

// Status codes of the conversions: done, failed (no primitive), an exception is unwinding.
constexpr int JS_STATUS_DONE = 0;
constexpr int JS_STATUS_FAILED = 1;
constexpr int JS_STATUS_THROWING = 2;

// The number a text spells: empty or only white space gives 0; "0x"/"0X" hexadecimal digits accumulate in a
// wrapping 32-bit signed integer; "Infinity" with an optional sign; otherwise the C library's decimal
// conversion from the first character. White space around the number is skipped; anything else left gives
// NaN. A null text gives 0.
double JS_TextToNumber(const char* text);

// The value of a character as a digit of the radix (2..36, either letter case), or -1.
int  JS_DigitValue(int character, int radix);
bool JS_IsDigitOfRadix(int character, int radix);

// ToNumber: `out` becomes a real. Real and bool give their payload, int32 and int64 their integer, null +0,
// undefined NaN, a string its text's number; an object has no primitive value without a script object
// model and fails. Other kinds answer done and leave `out` untouched.
int JS_ToNumber(ScriptValue* out, ScriptValue* value);

// The NaN the conversions produce (all bits set but the sign).
double JS_NaN();
