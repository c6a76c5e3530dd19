// Fuzzes the FONT loader over a whole data file: every FONT chunk is loaded, and each loaded font measures
// every character and lays out a wrapped text, so that a record pointing past the file is caught.
#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/TextLayout.h"
#include "runner/graphics/texture/TexturePage.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    TexturePage_Reset();
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = Word(file.data() + at + 4);
        size_t body = at + 8;
        if (length > file.size() - body) break;
        if (std::memcmp(file.data() + at, "FONT", 4) == 0 && Font_Load({file.data(), file.size(), body, length, false})) {
            for (int32_t i = 0; i < Font_Count(); ++i) {
                CFontKV* font = Font_Get(i);
                if (!font) continue;
                for (uint32_t c = 0; c < 300; ++c) font->CharWidth(uint16_t(c));
                font->CharWidth(kMissingGlyphCharacter);
                TStringList lines;
                Text_BreakLines(font, "The quick brown fox#jumps over the lazy dog", 40, &lines);
                for (int32_t l = 0; l < lines.Count(); ++l) font->TextWidth(lines.Line(l));
            }
        }
        at = body + length;
    }
    Font_Init();
    TexturePage_Reset();
    return 0;
}
