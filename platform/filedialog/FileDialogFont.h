// The file dialog's text: one face of the system's DejaVu fonts through FreeType, drawn onto a 32-bit
// surface and measured.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

class FileDialogFont {
public:
    FileDialogFont() = default;
    ~FileDialogFont();
    FileDialogFont(const FileDialogFont&) = delete;
    FileDialogFont& operator=(const FileDialogFont&) = delete;

    // Opens the first of the usual DejaVu Sans files at the pixel size; false when none can be read.
    bool Open(int pixels);
    int LineHeight() const { return lineHeight_; }
    int Width(const std::string& utf8);
    // Draws the text with its top left at x, y in the colour (0xRRGGBB), nothing past clipRight
    // nor outside the surface's clip rectangle.
    void Draw(SDL_Surface* surface, int x, int y, const std::string& utf8, uint32_t colour, int clipRight);
    // The longest end of the text (after a leading "...") that fits in width pixels.
    std::string FitEnd(const std::string& utf8, int width);
    // The longest start of the text (before a trailing "...") that fits.
    std::string FitStart(const std::string& utf8, int width);

private:
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0, advance = 0;
        std::vector<uint8_t> coverage;
    };
    const Glyph& GlyphOf(uint32_t code);

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int lineHeight_ = 0, ascent_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
};

// The code points of a UTF-8 text (a broken sequence reads as U+FFFD).
std::vector<uint32_t> FileDialog_CodePoints(const std::string& utf8);
