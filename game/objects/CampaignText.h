// The campaign map's localised texts: line n (from 0) of a text file of one text per line.
#pragma once
#include "game/kit/Kit.h"

namespace campaign {

// Line `line` of the file at `path` into `target`; a missing file, or one with fewer lines, leaves it.
inline void ReadLine(const kit::Value& path, const kit::Value& line, kit::Value& target)
{
    using namespace kit;
    if (!file_exists(path)) return;
    Value file = file_text_open_read(path);
    Value count = 0;
    while (!file_text_eof(file)) {
        if (count == line) target = file_text_read_string(file);
        file_text_readln(file);
        count += 1;
    }
    file_text_close(file);
}

} // namespace campaign
