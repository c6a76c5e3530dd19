// A box's text wrapped to the screen: the platform's message boxes size themselves to their longest line
// and cut off what the screen cannot hold, so no line is longer than the screen has room for.
#pragma once
#include <cstddef>
#include <string>

// The text with each line longer than `columns` characters (UTF-8 code points) broken at its last blank
// that fits, or, in a word longer than a line (a path), after its last '/' that fits, else at the limit. The
// text's own line breaks ('\n') stay; nothing but the blanks at the breaks is dropped.
std::string Dialog_WrapText(const std::string& text, size_t columns);
// The characters a box's line may hold on the screen the box opens on.
size_t Dialog_BoxColumns();
