// Box texts broken into lines that fit the screen.
#include "runner/dialogs/BoxWrap.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {
// The offsets at which the line's characters start (and its end).
std::vector<size_t> CharacterStarts(const std::string& line)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < line.size(); ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(line.size());
    return starts;
}

void WrapLine(const std::string& line, size_t columns, std::string* out)
{
    std::vector<size_t> starts = CharacterStarts(line);
    size_t first = 0; // the character the current row starts with
    while (starts.size() - 1 - first > columns) {
        size_t limit = first + columns; // the first character that does not fit
        size_t cut = 0, next = 0;       // the row ends before `cut`; the next one starts at `next`
        for (size_t c = limit; c > first && !cut; --c) {
            if (line[starts[c]] == ' ') {
                cut = c;
                next = c + 1;
            }
        }
        for (size_t c = limit; c > first + 1 && !cut; --c)
            if (line[starts[c - 1]] == '/') cut = next = c;
        if (!cut) cut = next = limit;
        size_t end = cut;
        while (end > first && line[starts[end - 1]] == ' ') --end; // the blanks at a break go
        *out += line.substr(starts[first], starts[end] - starts[first]) + "\n";
        while (next < starts.size() - 1 && line[starts[next]] == ' ') ++next;
        first = next;
    }
    *out += line.substr(starts[first]);
}
} // namespace

std::string Dialog_WrapText(const std::string& text, size_t columns)
{
    if (columns == 0) return text;
    std::string out;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        WrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), columns, &out);
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

size_t Dialog_BoxColumns()
{
    // A box's characters are at most about 10 pixels wide; a line of at most 90 reads well. Before the
    // video layer has started, a screen of 1280 pixels is assumed.
    constexpr int kCharacterWidth = 10, kMargin = 80, kMost = 90, kLeast = 30;
    int width = 1280;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0) width = mode.w;
    return size_t(std::clamp((width - kMargin) / kCharacterWidth, kLeast, kMost));
}
