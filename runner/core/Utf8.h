// UTF-8 text routines shared by the whole runner: the one decoder and encoder of characters up to U+10FFFF,
// the UTF-16 forms of a text, searching and editing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The lead byte alone decides a character's length (below 0x80 one byte, 0xF0..0xF7 four, else bit 5
// clear two, set three). Nothing is validated, but no routine steps over a terminator: a sequence cut short
// by the end of the text decodes with the missing bytes as zero bits and ends there.

uint32_t UTF8_PeekChar(const char* position);
uint32_t UTF8_DecodeChar(const char** cursor);
// Writes 1 to 4 bytes (no terminator) and moves the cursor past them.
void UTF8_EncodeChar(char** cursor, uint32_t character);
int32_t UTF8_CharSize(uint32_t character);

// A text as UTF-16 units (characters past U+FFFF as surrogate pairs), at most `limit` characters; and back
// (a surrogate pair joins into its character).
std::u16string UTF8_ToUtf16(const char* text, size_t limit);
std::string UTF8_FromUtf16(const std::u16string& text);
// Characters before the terminator; 0 for no text.
int32_t UTF8_Length(const char* text);
// 0 when the first n characters match or both texts end together; else the first differing character of a
// minus that of b (a text that ended gives 0).
int32_t UTF8_CompareN(const char* a, const char* b, int32_t n);
// The same over whole texts, characters matching when the C library's tolower agrees.
int32_t UTF8_CompareNoCase(const char* a, const char* b);
// The first position of the text where the search text matches; null when none.
const char* UTF8_FindFirst(const char* text, const char* search);
// 0-based character index of the first match; -1 when none or either text is missing or empty.
int32_t UTF8_FindIndex(const char* search, const char* text);
// Replaces the holder's text by a new allocation of characters start .. start+count-1 of the text.
void UTF8_Substring(char** holder, const char* text, int32_t start, int32_t count);
// Deletes count characters from the 1-based position, in place.
void UTF8_DeleteChars(char* text, int32_t position, int32_t count);

// Replaces the holder's text (which may be null) by a new allocation holding it followed by the text.
void String_AppendTo(char** holder, const char* text);
// Puts into the holder a new text: the text with the first (or, with all, every) occurrence of the search
// text replaced, left to right without overlap. An empty search text never matches.
void String_Replace(char** holder, const char* text, const char* search, const char* replacement, bool all);

// Engine allocations for the working texts of the routines above (free with Code_Free).
char* String_Allocate(int32_t bytes);
