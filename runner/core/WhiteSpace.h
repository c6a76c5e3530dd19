// White space of the number parser and the UTF-8 character reader it skips white space with.
#pragma once
#include <cstdint>

// The fixed list (space, tab, line feed, carriage return, vertical tab, no-break space, form feed, U+2028);
// above U+00A0 also every character of category Mc, Zs, Zl, Zp, Cc, Cf, Cs or Co.
bool JS_IsWhiteSpace(uint32_t codePoint);

// The 16-bit code of the UTF-8 character at *cursor, advancing past it: below 0x80 one byte; a lead byte
// with bit 5 set three bytes, any other two. Never reads past the terminator: a sequence cut short by it
// ends there.
uint32_t Text_DecodeChar16(const char** cursor);
