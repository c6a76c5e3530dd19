// The text halves of the global parseInt and parseFloat.
#pragma once
#include <cstdint>

// parseInt over a text: leading tab, line feed, form feed, carriage return and space skipped, one sign,
// radix 0 meaning 10 (or 16 after a "0x"/"0X" prefix), radix 16 skipping that prefix too; a radix outside
// 2..36 or no digit gives NaN; the digits accumulate in a wrapping 32-bit integer.
double JS_ParseIntText(const char* text, int32_t radix);
// parseFloat over a text: the same white space skipped, then the C library's decimal conversion; NaN when
// nothing is read or the number overflows.
double JS_ParseFloatText(const char* text);
