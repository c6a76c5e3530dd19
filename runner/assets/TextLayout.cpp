// Line breaking of texts for measuring and drawing.
#include "runner/assets/TextLayout.h"

#include "runner/assets/Font.h"
#include "runner/core/Utf8.h"

#include <cstring>

namespace {

constexpr int32_t kNoWrap = 10000000;
constexpr uint16_t CR = 13, LF = 10, Space = 32;

// '#' becomes a carriage return unless a backslash comes before it; the pair then stands for '#'.
void Decode(const char* text, std::vector<uint16_t>* out)
{
    out->resize(strlen(text) + 1); // a character takes at least one byte
    uint16_t* to = out->data();
    while (*text) {
        if (uint8_t(*text) < 0x80 && *text != '\\' && *text != '#') { // plain ASCII
            *to++ = uint16_t(*text++);
            continue;
        }
        if (text[0] == '\\' && text[1] == '#') {
            *to++ = '#';
            text += 2;
            continue;
        }
        uint16_t c = UTF8_DecodeChar(&text);
        *to++ = c == '#' ? CR : c;
    }
    *to++ = 0;
    out->resize(size_t(to - out->data()));
}

// Breaks only at CR and LF; the partner of the previous break (LF after CR, CR after LF) is no new break.
void BreakPlain(TStringList* list)
{
    std::vector<uint16_t>& b = list->buffer;
    size_t pos = 0;
    uint16_t previous = 0;
    for (;;) {
        if ((previous == CR && b[pos] == LF) || (previous == LF && b[pos] == CR)) ++pos;
        previous = 0;
        if (b[pos] == 0) return;
        size_t end = pos;
        while (b[end] != 0 && b[end] != CR && b[end] != LF) ++end;
        list->lines.push_back(pos);
        previous = b[end];
        b[end] = 0;
        if (previous == 0) return;
        pos = end + 1;
    }
}

void BreakWrapped(CFontKV* font, int32_t width, TStringList* list)
{
    std::vector<uint16_t>& b = list->buffer;
    size_t s = 0;
    while (b[s] != 0) {
        size_t measured = s;
        while (b[measured] == Space) ++measured; // leading spaces stay in the line but are not measured
        size_t e = measured;
        int32_t sum = 0;
        while (b[e] != 0 && b[e] != CR && sum < width) sum += font->CharWidth(b[e++]);
        if (sum > width) --e;
        if (b[e] == CR) {
            list->lines.push_back(s);
            b[e] = 0;
            s = e + 1;
            continue;
        }
        if (e == measured && b[e] != 0) return; // the first character alone is wider than the width
        size_t end = e;
        if (b[e] != 0 && b[e] != Space) {
            size_t space = e;
            while (space > s + 1 && b[space - 1] != Space) --space;
            if (space > s + 1) {
                end = space - 1;
            } else {
                b.insert(b.begin() + ptrdiff_t(e), Space); // a word longer than the width is split here
            }
        }
        bool last = b[end] == 0;
        while (end > s && b[end - 1] == Space) --end;
        if (end > s) list->lines.push_back(s);
        b[end] = 0;
        if (last) return;
        s = end + 1;
    }
}

} // namespace

int32_t Text_BreakLines(CFontKV* font, const char* text, int32_t wrapWidth, TStringList* list)
{
    list->Clear();
    if (!text) return 0;
    Decode(text, &list->buffer);
    if (wrapWidth < 0 || wrapWidth >= kNoWrap || !font)
        BreakPlain(list);
    else
        BreakWrapped(font, wrapWidth, list);
    return list->Count();
}

int32_t Text_WideLength(const uint16_t* text)
{
    int32_t n = 0;
    while (text && text[n]) ++n;
    return n;
}
