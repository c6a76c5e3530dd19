// The text work of the String built-ins, over UTF-8 bytes (replace, split) or UTF-16 code units (the
// positions of charAt, indexOf, lastIndexOf, slice). No regular expressions: patterns are literal text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// String.fromCharCode over code units: a high surrogate followed by a low one is one code point; a high
// surrogate followed by anything else is dropped, except as the last unit, where it stands alone, as does
// a lone low surrogate. A unit 0 ends the text.
std::string JS_TextFromCharCodes(const uint16_t* units, size_t count);

// The code unit at a UTF-16 position as one-unit text, or "" outside the text.
std::string JS_CharAtText(std::u16string_view text, double position);
// The code unit at a UTF-16 position, 0 outside the text.
double JS_CharCodeAt(std::u16string_view text, double position);
// First UTF-16 position at or after `start` (clamped to 0..length) where `search` occurs, else -1.
double JS_IndexOfUnits(std::u16string_view text, std::u16string_view search, double start);
// Last UTF-16 position at or before min(start, length - search length) where `search` occurs; a negative
// start finds nothing. `start` is the text's length when the caller has no position argument.
double JS_LastIndexOfUnits(std::u16string_view text, std::u16string_view search, double start);

// The expansion of a replacement text for a match at byte `at` of `length` bytes: "$$", "$&", "$`" and
// "$'"; any other "$" pair is copied as it stands. The result is the text with the match replaced. The
// result grows as it needs (no fixed buffer to run past).
std::string JS_ReplaceExpand(std::string_view text, size_t at, size_t length, std::string_view replacement);

// split over bytes: the pieces between occurrences of `separator` (an empty separator cuts between bytes),
// at most `limit` of them when `limit` is not negative. An empty text gives no piece when the separator
// is empty, else one empty piece.
std::vector<std::string> JS_SplitText(std::string_view text, std::string_view separator, int32_t limit);

// Simple case mapping of every code point (no special casing: U+00DF stays under upper case).
std::string JS_CaseMapText(const char* text, bool upper);
// trim: the code points U+0009, U+000A, U+000C, U+000D, U+0020, U+00A0, U+2028 and U+2029 at both ends.
std::string JS_TrimText(const char* text);
