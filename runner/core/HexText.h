// Bytes written as hex text ("0A1B..."): the text of bytes, how many whole pairs a text holds, and their bytes.
#pragma once
#include <cstddef>
#include <cstdint>

// Two upper-case hex digits a byte into out (2 * count characters, no terminator).
void Hex_Encode(const uint8_t* bytes, size_t count, char* out);
// The pairs of hex digits in the text, taken two characters at a time from its start (a pair with a
// character that is no hex digit is not counted).
size_t Hex_PairCount(const char* text);
// The first `pairs` pairs of the text as bytes; a character that is no hex digit reads as 0.
void Hex_DecodePairs(const char* text, size_t pairs, uint8_t* out);
