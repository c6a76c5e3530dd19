// Menu entries cut to what a window can show, so that a very long line of a menu text costs its drawing no
// more than a short one.
#include "game/objects/MenuLine.h"

VARIABLES();

namespace menu_line {

// Wider than any window a menu is drawn in, and more characters than such a width holds.
constexpr int kWidest = 8192;
constexpr int kMostCharacters = 8192;
constexpr int kFirstMeasure = 64;

kit::Value Shown(const kit::Value& line)
{
    using namespace kit::vars;
    Value length = string_length(line);
    if (length <= kFirstMeasure) return line;
    // Longer and longer starts of the line, until one runs past the widest window: each is measured once,
    // so the whole costs about twice what is kept.
    for (Value n = kFirstMeasure; n < length && n < kMostCharacters; n *= 2) {
        Value start = string_copy(line, 1, n);
        if (string_width(start) > kWidest) return start;
    }
    return length <= kMostCharacters ? line : Value(string_copy(line, 1, kMostCharacters));
}

} // namespace menu_line
