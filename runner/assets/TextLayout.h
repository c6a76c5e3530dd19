// Text layout: a UTF-8 text broken into lines of 16-bit characters at '#', carriage returns and line feeds,
// and (with a wrap width) at the last space that keeps a line within the width in a font's shifts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class CFontKV;

// The lines of one layout: each a zero-terminated wide text inside the list's buffer.
struct TStringList {
    std::vector<uint16_t> buffer;
    std::vector<size_t> lines; // where each line starts in the buffer
    int32_t Count() const { return int32_t(lines.size()); }
    const uint16_t* Line(int32_t i) const { return buffer.data() + lines[size_t(i)]; }
    void Clear()
    {
        buffer.clear();
        lines.clear();
    }
};

// Lays the text out into the list and returns the line count; a negative wrap width means no wrapping.
// '\#' stands for '#', any other '#' for a line break.
int32_t Text_BreakLines(CFontKV* font, const char* text, int32_t wrapWidth, TStringList* list);
// Characters before the terminating zero.
int32_t Text_WideLength(const uint16_t* text);
