// Fonts from font files: the face opened through FreeType from the whole file in memory, one glyph record per
// character of its Unicode map, and the glyph cache texture that glyphs are rasterised into on first use.
#include "runner/assets/Font.h"

#include "runner/assets/AssetFiles.h"
#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/VertexBufferD3D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>

// Opens a font file held in memory, makes a record for each usable character, and rasterises
// glyphs on demand into cells of one cache texture. SetUpFreeType works in a fixed order: face,
// sorted records, texture, then a linked list of slots from most to least recently used.
// CacheGlyph takes the slot at the old end, evicts its glyph, draws the new one and uploads the
// cell. A glyph's x and y, its entry in glyphSlots and the slot's glyph pointer change together.
// Slots and records are held by address, so neither vector may be resized after set-up.
struct FreeTypeFace {
    FT_Face face = nullptr;
    std::vector<uint8_t> file; // kept for the life of the face, which reads from it
};

namespace {

// kept: the font library, set up once for the process. Apart from g_Process: its handle is of the font
// library's own type, which core's record does not name.
FT_Library g_FreeType = nullptr;

// Cache textures never grow past this side, whatever the size asked for.
constexpr int32_t kMaxCacheSide = 4096;

// 26.6 fixed point rounded up to whole pixels, kept inside a glyph word.
int16_t Pixels(FT_Pos v) { return int16_t(std::clamp<FT_Pos>((v + 63) >> 6, SHRT_MIN, SHRT_MAX)); }

// Doubles the side from 512 until about 20 padded cells fit by area. Line height and advance of
// 196 give 200 * 200 = 40000: 512 holds 6 and 1024 holds 26, so the side is 1024.
int32_t CacheSide(int32_t lineHeight, int32_t advance)
{
    int64_t area = int64_t(lineHeight + 4) * (advance + 4);
    // Keeps the divisions below from dividing by zero.
    if (area <= 0) return 512;
    if (262144 / area > 19) return 512;
    int32_t side = 512;
    while (side < kMaxCacheSide && int64_t(side) * side / area < 20) side *= 2;
    return side;
}

// Packed modes store the leftmost pixel in the highest bits: in the one-bit mode, column 10 is
// byte 1, mask 0x20. Such bitmaps come from strikes embedded in a font, which FT_Render_Glyph
// leaves as they are.
uint8_t AlphaAt(const FT_Bitmap& bitmap, const uint8_t* row, unsigned column)
{
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO: return (row[column >> 3] & (0x80 >> (column & 7))) ? 255 : 0;
    case FT_PIXEL_MODE_GRAY2: return uint8_t(((row[column >> 2] >> (6 - 2 * (column & 3))) & 3) * 63);
    case FT_PIXEL_MODE_GRAY4: return uint8_t(((row[column >> 1] >> (4 - 4 * (column & 1))) & 15) * 7);
    default: return row[column];
    }
}

// CacheGlyph steps down the rows by adding pitch, which needs a positive one. An empty glyph may
// have no buffer; its cell then just stays blank.
bool Writable(const FT_Bitmap& bitmap)
{
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
    case FT_PIXEL_MODE_GRAY2:
    case FT_PIXEL_MODE_GRAY4:
    case FT_PIXEL_MODE_GRAY:
    case FT_PIXEL_MODE_LCD_V: return bitmap.pitch > 0 && bitmap.buffer;
    default: return false;
    }
}

// White pixels with alpha 0 over a rectangle of the cache's CPU-side bitmap (4 bytes a pixel, B G R A).
void ClearRect(DeviceTexture* record, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The rectangle is clipped to the bitmap, and the colour is white so that later only alpha
    // needs writing.
    if (!record || !record->pixels) return;
    int32_t side = record->Width();
    for (int32_t row = std::max(0, y); row < std::min(y + height, record->Height()); ++row)
        for (int32_t column = std::max(0, x); column < std::min(x + width, side); ++column) {
            uint8_t* p = record->pixels + (size_t(row) * size_t(side) + size_t(column)) * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = 0;
        }
}

} // namespace

bool Font_StartFreeType()
{
    if (g_FreeType) return true;
    FT_Error error = FT_Init_FreeType(&g_FreeType);
    if (error) {
        Console_Output("Error while initialising FreeType %d\n", int(error));
        // A null handle lets a later call try again.
        g_FreeType = nullptr;
        return false;
    }
    return true;
}

void Font_StopFreeType()
{
    // This also destroys faces still open, so fonts must be freed first, as Font_Free does.
    if (g_FreeType) FT_Done_FreeType(g_FreeType);
    g_FreeType = nullptr;
}

CFontKV::CFontKV(const char* fileName, int32_t pointSize, bool isBold, bool isItalic, int32_t firstCode, int32_t lastCode)
{
    SetFaceName(fileName ? fileName : "");
    size = pointSize;
    bold = isBold;
    italic = isItalic;
    first = std::max(firstCode, 0);
    last = std::min(lastCode, 255);
    SetUpFreeType(fileName ? fileName : "");
    // SetUpFreeType assigns ownTexture only near its end, so a font whose file failed to open
    // comes here with it still negative.
    if (ownTexture < 0) CreateTexture();
}

void CFontKV::FreeFace()
{
    if (!face) return;
    // The face goes before the struct, because it reads from the file bytes the struct owns.
    if (face->face) FT_Done_Face(face->face);
    delete face;
    face = nullptr;
}

void CFontKV::SetUpFreeType(const char* fileName)
{
    std::vector<uint8_t> bytes;
    if (!Asset_ReadFile(fileName, &bytes)) {
        Console_Output("FreeType :: unable to find font file %s\n", fileName);
        return;
    }
    if (!Font_StartFreeType()) return;
    face = new FreeTypeFace;
    // FreeType does not copy a memory font, so the bytes move into their lasting owner before the
    // face is opened on them.
    face->file = std::move(bytes);
    FT_Error error = FT_New_Memory_Face(g_FreeType, face->file.data(), FT_Long(face->file.size()), 0, &face->face);
    // Each later step runs only if the one before worked, so error ends up zero only when all did.
    // Sizes are 26.6 fixed point: 12 becomes 768, and a resolution of 0 means 72 dpi, making a
    // point one pixel.
    const char* failure = nullptr;
    if (error) {
        Console_Output("FreeType :: error = %08x(%d) :: Unable to open font file %s\n", unsigned(error), int(error), fileName);
        face->face = nullptr;
    } else if ((error = FT_Set_Char_Size(face->face, 0, FT_F26Dot6(size) * 64, 0, 0)) != 0) {
        failure = "Unable to set font pixel size";
    } else if ((error = FT_Select_Charmap(face->face, FT_ENCODING_UNICODE)) != 0) {
        failure = "Unable to select unicode font character map";
    }
    if (failure) Console_Output("FreeType :: error = %08x(%d) :: %s\n", unsigned(error), int(error), failure);
    if (error) {
        FreeFace();
        return;
    }
    FT_Face f = face->face;
    const FT_Size_Metrics& metrics = f->size->metrics;

    // Gives a space even to fonts that map none. If the font maps one too, both records stay and
    // the stable sort keeps this one first.
    FontGlyph space;
    space.character = 32;
    if (FT_Load_Char(f, 32, FT_LOAD_DEFAULT) == 0) space.shift = Pixels(f->glyph->advance.x);
    ownGlyphs.push_back(space);
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(f, &index); index != 0; code = FT_Get_Next_Char(f, code, &index)) {
        if (code > 0xFFFF) continue; // texts are laid out as 16-bit characters
        if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0) continue;
        const FT_Glyph_Metrics& m = f->glyph->metrics;
        FontGlyph g;
        g.character = uint16_t(code);
        // Minus one means "in no cache cell"; Drawable tests for it.
        g.x = g.y = -1;
        g.width = Pixels(m.width);
        // Measured from the top of the line to the glyph's lowest row: ascender 20, height 10 and
        // bearing 8 give 22 pixels.
        g.height = Pixels(metrics.ascender + m.height - m.horiBearingY);
        g.shift = Pixels(m.horiAdvance);
        g.offset = Pixels(m.horiBearingX);
        ownGlyphs.push_back(g);
    }
    // Sorting must come before anything that keeps a record's address or index.
    std::stable_sort(ownGlyphs.begin(), ownGlyphs.end(),
                     [](const FontGlyph& a, const FontGlyph& b) { return a.character < b.character; });
    PointGlyphsAtOwn();
    lineHeight = Pixels(metrics.height);

    // The cache: cells of the largest advance by the line height, 2 pixels apart and 2 from the edges.
    GlyphCache& c = cache;
    // Stays in 26.6 units, unlike the cell sizes, so that CacheGlyph rounds only once.
    c.ascender = int32_t(metrics.ascender);
    c.cellWidth = Pixels(metrics.max_advance);
    c.cellHeight = lineHeight;
    c.textureWidth = c.textureHeight = CacheSide(lineHeight, c.cellWidth);
    c.textureId = Texture_CreateBlank(c.textureWidth, c.textureHeight, false, false, 0);
    DeviceTexture* record = Texture_GetDeviceTexture(c.textureId);
    if (record) ClearRect(record, 0, 0, record->Width(), record->Height());
    int32_t side = c.textureWidth;
    if (c.cellWidth > 0 && c.cellHeight > 0) {
        // Cells of 20 by 30 on a side of 512 give 508 / 22 = 23 across and 508 / 32 = 15 down, 345
        // slots. Without a usable cell size there are no slots, and CacheGlyph returns at once.
        size_t count = size_t((side - 4) / (c.cellWidth + 2)) * size_t((side - 4) / (c.cellHeight + 2));
        c.slots.resize(count);
        int32_t x = 2, y = 2;
        for (GlyphCacheSlot& slot : c.slots) {
            slot.cellX = x;
            slot.cellY = y;
            // Appended at the least recently used end.
            slot.previous = c.leastRecent;
            if (c.leastRecent) c.leastRecent->next = &slot;
            else c.mostRecent = &slot;
            c.leastRecent = &slot;
            x += c.cellWidth + 2;
            if (x > side - c.cellWidth) {
                x = 2;
                y += c.cellHeight + 2;
            }
        }
    }
    // Runs parallel to ownGlyphs; null means not cached.
    glyphSlots.assign(ownGlyphs.size(), nullptr);
    ownTexture = c.textureId;
    bleed = 0.0f;
}

void CFontKV::MoveToFront(GlyphCacheSlot* slot)
{
    GlyphCache& c = cache;
    // Past this test the slot has a predecessor, so the next line needs no null check.
    if (slot == c.mostRecent) return;
    slot->previous->next = slot->next;
    if (slot->next) slot->next->previous = slot->previous;
    else c.leastRecent = slot->previous;
    slot->previous = nullptr;
    slot->next = c.mostRecent;
    c.mostRecent->previous = slot;
    c.mostRecent = slot;
}

// Call this only for a glyph without a cell: a second slot for the same record would leave the
// first still pointing at it, and evicting that one would wipe the live position.
void CFontKV::CacheGlyph(size_t index)
{
    GlyphCache& c = cache;
    GlyphCacheSlot* slot = c.leastRecent;
    if (!slot || index >= ownGlyphs.size()) return;
    MoveToFront(slot);
    if (FontGlyph* old = slot->glyph) {
        // Vertices batched this frame may still read the cell.
        if (slot->lastFrame == g_VertexBuffers.frame) GraphicsFlush();
        old->x = old->y = -1;
        glyphSlots[size_t(old - ownGlyphs.data())] = nullptr;
    }
    FontGlyph& g = ownGlyphs[index];
    // The glyph keeps its cell even if rasterising fails below; the cleared cell then draws as
    // nothing.
    g.x = int16_t(slot->cellX);
    g.y = int16_t(slot->cellY);
    slot->glyph = &g;
    glyphSlots[index] = slot;

    DeviceTexture* record = Texture_GetDeviceTexture(c.textureId);
    ClearRect(record, slot->cellX, slot->cellY, c.cellWidth, c.cellHeight);
    FT_Face f = face ? face->face : nullptr;
    if (record && record->pixels && f && FT_Load_Char(f, g.character, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0 && Writable(f->glyph->bitmap)) {
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        // Rows from the line's top to the glyph's top, rounded up: ascender 20 and bearing 8 give
        // 12.
        int32_t top = int32_t((c.ascender - f->glyph->metrics.horiBearingY + 63) >> 6);
        int32_t side = record->Width();
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            int32_t cellRow = top + int32_t(row);
            // Rows outside the cell are dropped so that they cannot spill into a neighbour.
            if (cellRow < 0 || cellRow >= c.cellHeight) continue;
            const uint8_t* source = bitmap.buffer + size_t(row) * size_t(bitmap.pitch);
            int32_t y = slot->cellY + cellRow;
            if (y >= record->Height()) continue;
            for (unsigned column = 0; column < bitmap.width && int32_t(column) < c.cellWidth; ++column) {
                int32_t x = slot->cellX + int32_t(column);
                if (x >= side) break;
                size_t at = size_t(y) * size_t(side) + size_t(x);
                record->pixels[at * 4 + 3] = AlphaAt(bitmap, source, column);
            }
        }
    }
    // Uploads the whole cell, even after a failed render, so that no part of the evicted glyph
    // stays on the device.
    if (record) GR_D3D_UpdatePixelsRect(record, slot->cellX, slot->cellY, c.cellWidth, c.cellHeight);
}
