// The file dialog's glyphs: rendered once each by FreeType and blended onto the dialog's surface.
#include "platform/filedialog/FileDialogFont.h"

#include <SDL.h>

#include <algorithm>

namespace {
// Tried in this order, and the first path that opens wins; when none does, Open returns false.
const char* const kFaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};
} // namespace

// Malformed input never fails: each bad lead byte yields U+FFFD and decoding goes on, so callers
// get a code for every stretch of text.
std::vector<uint32_t> FileDialog_CodePoints(const std::string& utf8)
{
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the count of continuation bytes, or -1 when it cannot start a
        // sequence. For E2 82 AC that is 2: the code starts as 0x2 and, taking six bits from each
        // further byte, becomes 0x20AC.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        uint32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool good = extra >= 0 && i + size_t(extra) < utf8.size();
        for (int k = 1; good && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + size_t(k)]);
            good = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(good ? code : 0xFFFD);
        // A bad sequence skips just one byte, so a valid character right behind it is still
        // decoded.
        i += good ? size_t(extra) + 1 : 1;
    }
    return codes;
}

FileDialogFont::~FileDialogFont()
{
    // The face goes first, because closing the library frees its faces too and would leave face_
    // dangling.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

bool FileDialogFont::Open(int pixels)
{
    if (!library_ && FT_Init_FreeType(&library_) != 0) return false;
    for (const char* path : kFaces)
        if (FT_New_Face(library_, path, 0, &face_) == 0) break;
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels)) != 0) return false;
    // FreeType's metrics are in 1/64 pixel. The descender is negative, so subtracting it adds the
    // depth below the baseline: 960 and -256 give an ascent of 15 and a line height of 19.
    ascent_ = int(face_->size->metrics.ascender >> 6);
    lineHeight_ = int((face_->size->metrics.ascender - face_->size->metrics.descender) >> 6);
    return true;
}

const FileDialogFont::Glyph& FileDialogFont::GlyphOf(uint32_t code)
{
    auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;
    // The entry is made before loading, so a code that fails to load is remembered and not tried
    // again.
    Glyph& g = glyphs_[code];
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = face_->glyph;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(slot->bitmap.width);
    g.height = int(slot->bitmap.rows);
    g.advance = int(slot->advance.x >> 6);
    g.coverage.resize(size_t(g.width) * size_t(g.height));
    // Copied out because the next load reuses the slot, and row by row because the bitmap's pitch
    // can exceed its width.
    for (int row = 0; row < g.height; ++row)
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, g.width, g.coverage.begin() + row * g.width);
    return g;
}

// Sums the same whole-pixel advances Draw moves by, so measured and drawn widths agree.
int FileDialogFont::Width(const std::string& utf8)
{
    int width = 0;
    for (uint32_t code : FileDialog_CodePoints(utf8)) width += GlyphOf(code).advance;
    return width;
}

// y is the top of the line, not the baseline, and colour is 0xRRGGBB. clipRight is exclusive.
void FileDialogFont::Draw(SDL_Surface* surface, int x, int y, const std::string& utf8, uint32_t colour, int clipRight)
{
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const int baseline = y + ascent_;
    const uint32_t inkR = (colour >> 16) & 0xFF, inkG = (colour >> 8) & 0xFF, inkB = colour & 0xFF;
    // Within the surface's clip rectangle as well.
    const SDL_Rect& clip = surface->clip_rect;
    clipRight = std::min(clipRight, clip.x + clip.w);
    for (uint32_t code : FileDialog_CodePoints(utf8)) {
        const Glyph& g = GlyphOf(code);
        for (int row = 0; row < g.height; ++row) {
            int py = baseline - g.top + row;
            if (py < clip.y || py >= clip.y + clip.h) continue;
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + py * surface->pitch);
            for (int col = 0; col < g.width; ++col) {
                int px = x + g.left + col;
                uint32_t a = g.coverage[size_t(row * g.width + col)];
                if (px < clip.x || px >= clipRight || a == 0) continue;
                uint8_t r, gr, b;
                SDL_GetRGB(line[px], surface->format, &r, &gr, &b);
                // Coverage weighs ink against what is already there: ink 200 over 100 at coverage
                // 51 gives 120.
                auto mix = [a](uint32_t ink, uint8_t under) { return uint8_t((ink * a + under * (255 - a)) / 255); };
                line[px] = SDL_MapRGB(surface->format, mix(inkR, r), mix(inkG, gr), mix(inkB, b));
            }
        }
        x += g.advance;
        if (x >= clipRight) break;
    }
}

// Keeps the end of the text, dropping characters from the front. When not even the dots fit, they
// are returned alone.
std::string FileDialogFont::FitEnd(const std::string& utf8, int width)
{
    if (Width(utf8) <= width) return utf8;
    std::string text = utf8;
    while (!text.empty() && Width("..." + text) > width) {
        // Continuation bytes go with their lead byte, so no character is split.
        size_t cut = 1;
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
        text.erase(0, cut);
    }
    return "..." + text;
}

std::string FileDialogFont::FitStart(const std::string& utf8, int width)
{
    if (Width(utf8) <= width) return utf8;
    std::string text = utf8;
    while (!text.empty() && Width(text + "...") > width) {
        // Steps back from the last byte to its character's lead byte: 61 C3 A9 is cut at 1,
        // leaving 61.
        size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.erase(cut);
    }
    return text + "...";
}
