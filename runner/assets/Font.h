// CFontKV: one font of the font table (from the data file, a font file through FreeType, a sprite, or the
// built-in default font) with its glyph records sorted by character, the glyph lookup and the line measures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/graphics/texture/TexturePage.h"

// Eight little-endian 16-bit words, the same in the data file and in memory. When kerningCount is non-zero,
// that many {uint16 character, int16 amount} pairs follow the record (drawing applies none).
struct FontGlyph {
    uint16_t character = 0;
    int16_t x = 0, y = 0;     // rectangle in the glyph image; -1, -1 for a FreeType glyph not in the cache
    int16_t width = 0;        // for sprite fonts: the frame that draws the glyph
    int16_t height = 0;
    int16_t shift = 0;        // pen advance after the glyph
    int16_t offset = 0;       // pen to the glyph's left edge
    int16_t kerningCount = 0;
};
static_assert(sizeof(FontGlyph) == 16, "glyph records are read in place from the data file");

// A cell of a FreeType font's glyph cache, on the cache's most-recently-used list.
struct GlyphCacheSlot {
    GlyphCacheSlot* next = nullptr;     // toward the least recently used end
    GlyphCacheSlot* previous = nullptr;
    FontGlyph* glyph = nullptr;         // null while free
    int32_t cellX = 0, cellY = 0;
    int64_t lastFrame = -1;             // the frame the glyph was last looked up in
};

struct FreeTypeFace; // the face and the font file it was opened from (FontFreeType.cpp)

// One texture of side S split into equal cells, 2 pixels apart, reused least recently used first.
struct GlyphCache {
    GlyphCacheSlot* mostRecent = nullptr;
    GlyphCacheSlot* leastRecent = nullptr;
    std::vector<GlyphCacheSlot> slots;
    int32_t textureId = -1;
    int32_t cellWidth = 0, cellHeight = 0;
    int32_t textureWidth = 0, textureHeight = 0;
    int32_t gapX = 2, gapY = 2;
    int32_t ascender = 0; // of the size, 26.6 fixed point
};

enum : uint16_t { kMissingGlyphCharacter = 9647 }; // U+25AF, drawn for characters a font lacks

class CFontKV {
public:
    CFontKV();
    // The default font: one glyph per code first..last from {x, y, width, height} entries, on a texture.
    CFontKV(const uint8_t (*rectangles)[4], int32_t first, int32_t last, int32_t textureId);
    // A font file rasterised through FreeType (FontFreeType.cpp).
    CFontKV(const char* fileName, int32_t size, bool bold, bool italic, int32_t first, int32_t last);
    // A sprite whose frame i draws the i-th character.
    CFontKV(int32_t sprite, const std::vector<uint16_t>& characters, bool proportional, int32_t separation);
    ~CFontKV();
    CFontKV(const CFontKV&) = delete;
    CFontKV& operator=(const CFontKV&) = delete;

    // Fills the font from a FONT record of the file whose glyph records were checked to lie inside it.
    void Load(const char* faceName, uint32_t size, uint32_t bold, uint32_t italic, uint32_t firstWord, uint32_t last,
              TexturePageEntry* entry, float scaleX, float scaleY, const FontGlyph* const* glyphs, size_t count);
    void Reset();

    // The glyph of a character, else the U+25AF glyph, else null. FreeType glyphs are cached on the way.
    const FontGlyph* FindGlyph(uint16_t character)
    {
        size_t i = size_t(character) - denseFirst_; // wraps past denseCount_ below the first code
        if (i < denseCount_) return denseTable_[i];
        return FindGlyphSlow(character);
    }
    int32_t CharWidth(uint16_t character)
    {
        const FontGlyph* g = FindGlyph(character);
        return g ? g->shift : 0;
    }
    // Sum of the shifts of a zero-terminated wide text (unscaled); 0 for none.
    int32_t TextWidth(const uint16_t* text);
    int32_t LineHeight() const { return lineHeight; }
    // The texture-page entry's handle when there is one, else the own texture id.
    int64_t GetTexture() const;
    bool IsSpriteFont() const { return sprite >= 0; }

    void CreateTexture();
    void ReleaseTexture();

    // One line of text with its pen starting at x, y (FontDraw.cpp).
    void Draw(float x, float y, const uint16_t* text);
    void DrawTransformed(float x, float y, const uint16_t* text, float xscale, float yscale, float angle);
    void DrawColour(float x, float y, const uint16_t* text, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                    float alpha);
    void DrawTransformedColour(float x, float y, const uint16_t* text, float xscale, float yscale, float angle,
                               uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha);

    std::vector<char> faceName; // UTF-8 with its terminator; empty for none
    int32_t size = 12;
    bool bold = false, italic = false;
    int32_t characterSet = 0;
    int32_t antiAliasing = 3;
    int32_t first = 32, last = 128;
    int32_t sprite = -1;
    int32_t textureWidth = 0, textureHeight = 0;
    int32_t lineHeight = 0;
    std::vector<uint8_t> alphaImage; // own 8-bit glyph image (no loader fills it)
    int32_t ownTexture = -1;
    TexturePageEntry* entry = nullptr;
    TexturePageEntry defaultEntry; // the default font's entry over its whole image
    // Sorted by character. FONT fonts point into the data file; the others into ownGlyphs.
    std::vector<const FontGlyph*> glyphs;
    std::vector<FontGlyph> ownGlyphs;
    float scaleX = 1.0f, scaleY = 1.0f;
    float bleed = 0.0f;
    FreeTypeFace* face = nullptr;
    GlyphCache cache;
    std::vector<GlyphCacheSlot*> glyphSlots; // FreeType fonts: the slot of each glyph, null until cached

private:
    const FontGlyph* Lookup(uint16_t character) const;
    const FontGlyph* FindGlyphSlow(uint16_t character);
    // Whether the glyph table holds one glyph per code from its first code on (looked up by index then).
    void IndexGlyphs();
    bool dense_ = false;
    uint16_t denseFirst_ = 0;
    // The glyph table when it is dense and needs no cache (no FreeType face), else empty.
    const FontGlyph* const* denseTable_ = nullptr;
    size_t denseCount_ = 0;
    void SetFaceName(const char* name);
    void PointGlyphsAtOwn();
    // FontFreeType.cpp
    void SetUpFreeType(const char* fileName);
    void CacheGlyph(size_t index);
    void MoveToFront(GlyphCacheSlot* slot);
    void FreeFace();
};

// Starts the FreeType library once; false (with the console line) when it cannot start.
bool Font_StartFreeType();
void Font_StopFreeType();
