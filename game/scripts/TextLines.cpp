// The game's localised texts read line by line, and the one console line for a text that lost lines.
#include "game/scripts/TextLines.h"

VARIABLES(texts_said);

namespace text_lines {

Text Read(const Value& path)
{
    Text text;
    text.path = path;
    if (!file_exists(path)) return text;
    Value file = file_text_open_read(path);
    if (file < 0) return text; // there, but not a file that opens (a folder of that name)
    text.found = true;
    while (!file_text_eof(file)) {
        text.lines.push_back(file_text_read_string(file));
        file_text_readln(file);
    }
    file_text_close(file);
    return text;
}

Value Line(const Text& text, const Value& n, const Value& fallback)
{
    if (n < 0 || n >= text.Count()) return fallback;
    return text.lines[size_t(n.Int())];
}

bool Short(const Text& text, const Value& needed, const char* instead)
{
    if (text.found && text.Count() >= needed) return false;
    if (!text.found) SayOnce(text.path, Value("is missing or cannot be read: ") + instead);
    else SayOnce(text.path, "has " + string(text.Count()) + " of the " + string(needed) + " lines it is read for: " + instead);
    return true;
}

void SayOnce(const Value& path, const Value& what)
{
    FILE_NAMES(global);
    // The paths said so far, each between line ends.
    Value said = global.texts_said;
    if (!said.IsString()) said = "\n";
    if (string_pos("\n" + path + "\n", said) > 0) return;
    global.texts_said = said + path + "\n";
    show_debug_message("Text " + path + " " + what);
}

Value LineOr(const Value& path, const Value& n, const Value& fallback, const char* instead)
{
    Text text = Read(path);
    Short(text, n + 1, instead);
    return Line(text, n, fallback);
}

} // namespace text_lines
