// The font record: defaults, the FONT record form, the default and sprite fonts, glyph lookup and measures,
// and the font's own texture.
#include "runner/assets/Font.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBufferD3D.h"

#include <algorithm>
#include <cstring>

// Builds fonts from data-file records, a rectangle table or a sprite, and answers glyph lookups
// for them. Each path ends in IndexGlyphs, which decides whether a character is found by direct
// index or by binary search, so it must run again whenever the glyph list changes. FindGlyph in
// the header takes the direct route and falls back to FindGlyphSlow, which also handles the
// missing-glyph character and the FreeType cache.
CFontKV::CFontKV() = default;

CFontKV::~CFontKV() { Reset(); }

void CFontKV::Reset()
{
    faceName.clear();
    FreeFace();
    glyphSlots.clear();
    cache = GlyphCache{};
    ReleaseTexture();
    alphaImage.clear();
    glyphs.clear();
    ownGlyphs.clear();
    dense_ = false;
    // The dense table points into the storage of glyphs, so it is dropped along with it. A zero
    // denseCount_ sends FindGlyph to the slow path whatever denseFirst_ still holds.
    denseTable_ = nullptr;
    denseCount_ = 0;
    entry = nullptr;
    size = 12;
    bold = italic = false;
    characterSet = 0;
    antiAliasing = 3;
    first = 32;
    last = 128;
    sprite = -1;
    textureWidth = textureHeight = 0;
    lineHeight = 0;
    scaleX = scaleY = 1.0f;
    bleed = 0.0f;
}

void CFontKV::SetFaceName(const char* name)
{
    faceName.clear();
    // The terminator is stored too: "debug" takes six bytes, and an empty name has size 1 while no
    // name has size 0.
    if (name) faceName.assign(name, name + strlen(name) + 1);
}

// Call this only once ownGlyphs is complete and sorted: the pointers go straight into that vector,
// and adding or reordering elements afterwards would break them.
void CFontKV::PointGlyphsAtOwn()
{
    glyphs.resize(ownGlyphs.size());
    for (size_t i = 0; i < ownGlyphs.size(); ++i) glyphs[i] = &ownGlyphs[i];
    IndexGlyphs();
}

void CFontKV::Load(const char* face, uint32_t pointSize, uint32_t isBold, uint32_t isItalic, uint32_t firstWord,
                   uint32_t lastCharacter, TexturePageEntry* page, float xscale, float yscale,
                   const FontGlyph* const* records, size_t count)
{
    // Must come first: it releases what the font held and sets the defaults that zero fields below
    // leave in place, as well as the zero lineHeight that the final loop raises.
    Reset();
    entry = page;
    textureWidth = page ? page->sourceWidth : 0;
    textureHeight = page ? page->sourceHeight : 0;
    size = int32_t(pointSize);
    bold = isBold != 0;
    italic = isItalic != 0;
    // firstWord packs three values: bits 0-15 the first character, 16-23 the character set, 24-31
    // the antialiasing plus one. 0x03000020 gives first 32 and antiAliasing 2, and leaves the
    // character set at its default.
    if ((firstWord >> 16) & 0xFF) characterSet = int32_t((firstWord >> 16) & 0xFF);
    if (firstWord >> 24) antiAliasing = int32_t(firstWord >> 24) - 1;
    first = int32_t(firstWord & 0xFFFF);
    last = int32_t(lastCharacter);
    scaleX = xscale;
    scaleY = yscale;
    SetFaceName(face);
    // Only the pointers are copied, so the records must outlive the font or its next Reset.
    glyphs.assign(records, records + count);
    IndexGlyphs();
    for (const FontGlyph* g : glyphs) lineHeight = std::max<int32_t>(lineHeight, g->height);
}

CFontKV::CFontKV(const uint8_t (*rectangles)[4], int32_t firstCode, int32_t lastCode, int32_t textureId)
{
    SetFaceName("debug");
    size = 10;
    first = firstCode;
    last = lastCode;
    // The font takes the texture over: ReleaseTexture deletes it on Reset or destruction.
    ownTexture = textureId;
    bleed = 0.5f;
    defaultEntry.sourceWidth = defaultEntry.targetWidth = defaultEntry.boundingWidth = 256;
    defaultEntry.sourceHeight = defaultEntry.targetHeight = defaultEntry.boundingHeight = 128;
    defaultEntry.texture = int16_t(textureId);
    entry = &defaultEntry;
    textureWidth = 256;
    textureHeight = 128;
    // rectangles must hold lastCode - firstCode + 1 entries, the first one belonging to firstCode.
    for (int32_t code = firstCode; code <= lastCode; ++code) {
        const uint8_t* r = rectangles[code - firstCode];
        FontGlyph g;
        g.character = uint16_t(code);
        g.x = r[0];
        g.y = r[1];
        g.width = r[2];
        g.height = r[3];
        g.shift = r[2];
        ownGlyphs.push_back(g);
        lineHeight = std::max<int32_t>(lineHeight, r[3]);
    }
    PointGlyphsAtOwn();
}

CFontKV::CFontKV(int32_t spriteIndex, const std::vector<uint16_t>& characters, bool proportional, int32_t separation)
{
    CSprite* s = Sprite_Get(spriteIndex);
    if (!s) return;
    sprite = spriteIndex;
    // Characters beyond the sprite's frame count have no frame to draw them and are dropped.
    size_t n = std::min(characters.size(), size_t(std::max(0, s->Shape().frameCount)));
    std::vector<uint16_t> codes(characters.begin(), characters.begin() + ptrdiff_t(n));
    bool appendSpace = std::find(characters.begin(), characters.end(), uint16_t(32)) == characters.end();
    if (appendSpace) codes.push_back(32);
    int32_t widest = -999;
    for (size_t j = 0; j < codes.size(); ++j) {
        int32_t left = 0, right = s->Shape().width;
        if (proportional && int32_t(j) < s->Shape().frameCount) {
            BitmapBox box = s->GetFrameBounds(int32_t(j));
            left = box.left;
            right = box.right;
        }
        FontGlyph g;
        g.character = codes[j];
        g.width = int16_t(j);
        g.height = int16_t(s->Shape().height);
        // With separation 2 and a frame whose box runs from 3 to 10, the pen advances 2 + 10 - 3 =
        // 9, and the offset of -3 cancels the empty columns on the left.
        g.shift = int16_t(separation + right - left);
        g.offset = int16_t(-left);
        if (codes[j] != 32) widest = std::max<int32_t>(widest, g.shift);
        ownGlyphs.push_back(g);
    }
    // Must run before the sort, while the added space is still the last element. It becomes as
    // wide as the widest advance among the other characters.
    if (appendSpace) ownGlyphs.back().shift = int16_t(widest);
    lineHeight = s->Shape().height;
    // Lookup needs ascending characters. Stability keeps repeated characters in frame order, and
    // the binary search then finds the earliest frame.
    std::stable_sort(ownGlyphs.begin(), ownGlyphs.end(),
                     [](const FontGlyph& a, const FontGlyph& b) { return a.character < b.character; });
    PointGlyphsAtOwn();
    first = ownGlyphs.empty() ? 0 : ownGlyphs.front().character;
    last = first + int32_t(ownGlyphs.size());
}

void CFontKV::IndexGlyphs()
{
    dense_ = !glyphs.empty();
    denseFirst_ = dense_ ? glyphs[0]->character : 0;
    // Codes 32, 33, 34 are dense; a gap (32, 34) or a repeat (32, 32) is not.
    for (size_t i = 0; dense_ && i < glyphs.size(); ++i) dense_ = glyphs[i]->character == glyphs[0]->character + i;
    // A FreeType font gets no direct table even when dense, because its lookups must pass through
    // FindGlyphSlow to fill and refresh the cache.
    denseTable_ = dense_ && !face ? glyphs.data() : nullptr;
    denseCount_ = denseTable_ ? glyphs.size() : 0;
}

const FontGlyph* CFontKV::Lookup(uint16_t character) const
{
    if (dense_) {
        size_t i = size_t(character - glyphs[0]->character);
        // The lower bound is tested as well, since a character below the first would wrap to a
        // huge index.
        return character >= glyphs[0]->character && i < glyphs.size() ? glyphs[i] : nullptr;
    }
    auto at = std::lower_bound(glyphs.begin(), glyphs.end(), character,
                               [](const FontGlyph* g, uint16_t c) { return g->character < c; });
    return at != glyphs.end() && (*at)->character == character ? *at : nullptr;
}

const FontGlyph* CFontKV::FindGlyphSlow(uint16_t character)
{
    const FontGlyph* g = Lookup(character);
    if (!g && character != kMissingGlyphCharacter) g = Lookup(kMissingGlyphCharacter);
    if (!g || !face) return g;
    // Reached only with a FreeType face, whose glyph pointers lie inside ownGlyphs; for records in
    // the data file this subtraction would be meaningless.
    size_t index = size_t(g - ownGlyphs.data());
    if (g->x == -1 && g->y == -1) CacheGlyph(index);
    if (index < glyphSlots.size() && glyphSlots[index]) {
        MoveToFront(glyphSlots[index]); // a use keeps the glyph from being the next one evicted
        glyphSlots[index]->lastFrame = g_VertexBuffers.frame;
    }
    return g;
}

// Not const because each lookup on a FreeType font may cache a glyph or reorder the cache list.
int32_t CFontKV::TextWidth(const uint16_t* text)
{
    int32_t width = 0;
    for (; text && *text; ++text) width += CharWidth(*text);
    return width;
}

int64_t CFontKV::GetTexture() const
{
    // The default font's entry is its own member rather than a page of the data file, so it
    // answers with ownTexture.
    if (entry && entry != &defaultEntry) return TexturePage_Handle(entry);
    return ownTexture;
}

void CFontKV::CreateTexture()
{
    if (face) return; // a FreeType font's texture is its glyph cache
    ReleaseTexture();
    if (IsSpriteFont() || faceName.size() <= 1 || alphaImage.empty()) return;
    // The upload reads one byte per pixel, so a shorter image would be read past its end.
    if (alphaImage.size() < size_t(textureWidth) * size_t(textureHeight)) return;
    ownTexture = Texture_CreateFromAlpha8(textureWidth, textureHeight, alphaImage.data());
}

void CFontKV::ReleaseTexture()
{
    if (ownTexture >= 0) Texture_Delete(ownTexture);
    // Resetting the id makes a second call harmless, as when Reset is followed by the destructor.
    ownTexture = -1;
}
