// Glyphs through FreeType, packed in rows of at most 512 pixels.
#include "tools/datafile/FontArt.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#ifndef VEXA_FONT_DIR
#define VEXA_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace datafile {

namespace {

constexpr int32_t kRowWidth = 512;

// Owns both FreeType handles, so each return path of the renderer releases them. The face goes
// first because closing the library also destroys its faces; the null checks cover a set-up that
// stopped halfway.
struct Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library()
    {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

} // namespace

std::string FontArt_FacePath(bool bold)
{
    return std::string(VEXA_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

// Expects out->glyphs to come in empty: records are appended, and the drawing pass walks the whole
// list.
bool FontArt_Render(const std::string& facePath, int32_t points, FontImage* out, std::string* error)
{
    Library ft;
    // FreeType returns nonzero on error, and the chain stops at the first one, so no call gets a
    // handle that was not opened. Sizes are in 64ths of a point: 12 points become 768, or 16
    // pixels at 96 dots per inch.
    if (FT_Init_FreeType(&ft.library) || FT_New_Face(ft.library, facePath.c_str(), 0, &ft.face) ||
        FT_Set_Char_Size(ft.face, 0, FT_F26Dot6(points) * 64, 96, 96)) {
        *error = "cannot read the font face " + facePath;
        return false;
    }
    const int32_t ascent = int32_t(ft.face->size->metrics.ascender >> 6);
    // The descender is negative below the baseline, so subtracting it adds its depth to the line
    // height.
    const int32_t line = std::max<int32_t>(1, int32_t((ft.face->size->metrics.ascender - ft.face->size->metrics.descender) >> 6));
    // First pass: cell positions; second: the pixels.
    int32_t x = 0, y = 0;
    std::vector<FontGlyphDef>& glyphs = out->glyphs;
    for (int32_t c = kFirstCharacter; c <= kLastCharacter; ++c) {
        if (FT_Load_Char(ft.face, FT_ULong(c), FT_LOAD_DEFAULT)) continue;
        // The shift drops the fraction and the extra column makes up for it: 544/64 is 8.5 pixels,
        // giving 8 + 1 = 9. A blank glyph such as the space gets one column.
        int32_t width = std::max<int32_t>(1, int32_t(ft.face->glyph->metrics.width >> 6) + 1);
        if (x + width > kRowWidth) {
            x = 0;
            y += line;
        }
        FontGlyphDef g;
        g.character = uint16_t(c);
        g.x = int16_t(x);
        g.y = int16_t(y);
        g.width = int16_t(width);
        g.height = int16_t(line);
        g.shift = int16_t(ft.face->glyph->advance.x >> 6);
        g.offset = int16_t(ft.face->glyph->metrics.horiBearingX >> 6);
        glyphs.push_back(g);
        // Leaves one transparent column between neighbouring cells.
        x += width + 1;
    }
    out->width = kRowWidth;
    out->height = y + line;
    out->rgba.assign(size_t(out->width) * size_t(out->height) * 4, 0);
    for (uint8_t* p = out->rgba.data(); p < out->rgba.data() + out->rgba.size(); p += 4) p[0] = p[1] = p[2] = 255;
    for (const FontGlyphDef& g : glyphs) {
        // The face's slot holds just the last glyph loaded, so each one is loaded again here, this
        // time rendered to a bitmap.
        if (FT_Load_Char(ft.face, g.character, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bitmap = ft.face->glyph->bitmap;
        // bitmap_top counts rows up from the baseline: with an ascent of 15 and a top of 12, the
        // glyph starts 3 rows into its cell.
        int32_t top = ascent - ft.face->glyph->bitmap_top;
        for (int32_t v = 0; v < int32_t(bitmap.rows); ++v)
            for (int32_t u = 0; u < int32_t(bitmap.width) && u < g.width; ++u) {
                int32_t py = g.y + top + v;
                // Rows outside the cell are dropped so that a tall glyph cannot draw into the row
                // of cells above or below.
                if (py < g.y || py >= g.y + g.height) continue;
                out->rgba[(size_t(py) * size_t(out->width) + size_t(g.x + u)) * 4 + 3] = bitmap.buffer[v * bitmap.pitch + u];
            }
    }
    return true;
}

} // namespace datafile
