// A text's characters in one walk: what a loop of string_length and string_char_at reads, at the cost of
// the text's length rather than its square (each of those built-ins counts from the text's start).
#pragma once
#include <cstddef>
#include <string>

#include "game/kit/Value.h"

namespace kit {

// Calls each(position, character) for every character of the text, position counted from 1 as
// string_char_at counts; a character is its lead byte with the continuation bytes after it.
template <class Each> void ForEachCharacter(const Value& text, Each each)
{
    const std::string bytes = text.Text();
    double position = 1;
    for (size_t at = 0; at < bytes.size(); position += 1) {
        size_t end = at + 1;
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
        each(Value(position), Value(bytes.substr(at, end - at)));
        at = end;
    }
}

} // namespace kit
