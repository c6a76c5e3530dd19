// The game's localised texts read line by line, and the one console line for a text that lost lines.
#pragma once
#include <vector>

#include "game/kit/Kit.h"

namespace text_lines {

// A text file's lines in order, each without its line end (a last line end closes the last line and
// starts none); no lines and `found` false when the file is missing or cannot be opened.
struct Text {
    kit::Value path;
    std::vector<kit::Value> lines;
    bool found = false;
    int Count() const { return int(lines.size()); }
};
Text Read(const kit::Value& path);

// Line n of the text (from 0), or `fallback` where the text has no line n.
kit::Value Line(const Text& text, const kit::Value& n, const kit::Value& fallback);

// A text with fewer than `needed` lines, or no file, is said on the console with `instead` (what the
// reader shows in the lost lines' place), once a run for each file. True when it is short.
bool Short(const Text& text, const kit::Value& needed, const char* instead);

// `what` said of the text at `path` on the console, once a run for each file.
void SayOnce(const kit::Value& path, const kit::Value& what);

// Line n of the file at `path`, one text a line, or `fallback` (said as `instead`) where the file lost it.
kit::Value LineOr(const kit::Value& path, const kit::Value& n, const kit::Value& fallback, const char* instead);

} // namespace text_lines
