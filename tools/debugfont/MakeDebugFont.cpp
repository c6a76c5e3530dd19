// Draws the debug-font image (256 x 128, white with coverage as alpha) for codes 32..136 from a monospaced
// TrueType face, 7-pixel cells in rows 16 pixels apart from (0, 2), and writes it as a PNG file and as the
// source the runner compiles in: the PNG bytes and one {x, y, width, height} rectangle per code.
// Usage: make_debug_font FONT.ttf OUT.png OUT.inc
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 256, kHeight = 128;
constexpr int kFirst = 32, kLast = 136;
constexpr int kCell = 7, kRowPitch = 16, kTop = 2, kPerRow = 36;
constexpr int kBaseline = 10, kHeightPlain = 13, kHeightTall = 15;

struct Rect {
    int x, y, width, height;
};

// Codes past the printable ASCII range have no face glyph here: a hollow box marks them.
void DrawBox(std::vector<uint8_t>& alpha, int x, int y)
{
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 5; ++column)
            if (row == 1 || row == 10 || column == 1 || column == 5) alpha[size_t(y + row) * kWidth + x + column] = 255;
}

// Renders the glyph with its baseline at row top + kBaseline; returns the lowest inked row (relative).
int DrawGlyph(FT_Face face, int code, std::vector<uint8_t>& alpha, int x, int y)
{
    if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return 0;
    const FT_Bitmap& b = face->glyph->bitmap;
    int lowest = 0;
    for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned column = 0; column < b.width; ++column) {
            int px = face->glyph->bitmap_left + int(column), py = kBaseline - face->glyph->bitmap_top + int(row);
            if (px < 0 || px >= kCell || py < 0 || py >= kHeightTall) continue;
            uint8_t a = b.buffer[size_t(row) * size_t(b.pitch) + column];
            if (!a) continue;
            alpha[size_t(y + py) * kWidth + x + px] = a;
            if (py + 1 > lowest) lowest = py + 1;
        }
    return lowest;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: make_debug_font FONT.ttf OUT.png OUT.inc\n");
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face) || FT_Set_Pixel_Sizes(face, 0, 11)) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> alpha(size_t(kWidth) * kHeight, 0);
    std::vector<Rect> rects;
    for (int code = kFirst; code <= kLast; ++code) {
        int i = code - kFirst;
        int x = (i % kPerRow) * kCell, y = kTop + (i / kPerRow) * kRowPitch;
        int lowest = code < 127 ? DrawGlyph(face, code, alpha, x, y) : (DrawBox(alpha, x, y), 0);
        rects.push_back({x, y, kCell, lowest > kHeightPlain ? kHeightTall : kHeightPlain});
    }
    std::vector<uint8_t> rgba;
    for (uint8_t a : alpha) rgba.insert(rgba.end(), {255, 255, 255, a});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return 1;
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) return 1;
    png.resize(size);

    FILE* file = fopen(argv[2], "wb");
    if (!file || fwrite(png.data(), 1, png.size(), file) != png.size() || fclose(file) != 0) return 1;
    FILE* out = fopen(argv[3], "w");
    if (!out) return 1;
    fprintf(out, "// Written by tools/debugfont/make_debug_font from DejaVuSansMono at 11 pixels: the debug-font image\n"
                 "// as PNG data and the rectangle {x, y, width, height} of each code 32..136 on it.\n");
    fprintf(out, "const uint8_t kDebugFontPng[] = {");
    for (size_t i = 0; i < png.size(); ++i) fprintf(out, "%s0x%02x,", i % 16 ? " " : "\n    ", png[i]);
    fprintf(out, "\n};\n\nconst uint8_t kDebugFontGlyphs[105][4] = {");
    for (size_t i = 0; i < rects.size(); ++i)
        fprintf(out, "%s{%d, %d, %d, %d},", i % 6 ? " " : "\n    ", rects[i].x, rects[i].y, rects[i].width,
                rects[i].height);
    fprintf(out, "\n};\n");
    fclose(out);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
