// Drawing one line of a font: textured glyphs as six vertices each straight into the batch, sprite glyphs as
// sprite frames; the colour forms blend four corner colours across the line.
#include "runner/assets/Font.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cmath>

namespace {

struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};

struct Point {
    float x, y;
};

// Where a textured font's glyphs lie: the texture, and the glyph image's place on it.
struct GlyphSource {
    Texture* texture = nullptr;
    float pageX = 0, pageY = 0;
    float uvBleed = 0;
};

// The corner-id mode tags top-left, top-right, bottom-right and bottom-left in the low bits of blue and red.
uint32_t Tag(uint32_t colour, int corner)
{
    static const uint32_t kTags[4] = {0, 0x1, 0x10000, 0x10001};
    return g_CornerIdEnabled ? (colour & ~0x10001u) | kTags[corner] : colour;
}

// Writes the quad TL, TR, BR, BR, BL, TL; false when the batch has no room.
bool Emit(const GlyphSource& src, const FontGlyph& g, const Point p[4], uint32_t colour)
{
    auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, src.texture->texture, 24, 6));
    if (!v) return false;
    float u0 = (src.pageX + g.x - src.uvBleed) * src.texture->oneOverWidth;
    float v0 = (src.pageY + g.y - src.uvBleed) * src.texture->oneOverHeight;
    float u1 = (src.pageX + g.x + g.width + src.uvBleed) * src.texture->oneOverWidth;
    float v1 = (src.pageY + g.y + g.height + src.uvBleed) * src.texture->oneOverHeight;
    float z = g_View.depth;
    v[0] = {p[0].x, p[0].y, z, Tag(colour, 0), u0, v0};
    v[1] = {p[1].x, p[1].y, z, Tag(colour, 1), u1, v0};
    v[2] = {p[2].x, p[2].y, z, Tag(colour, 2), u1, v1};
    v[3] = v[2];
    v[4] = {p[3].x, p[3].y, z, Tag(colour, 3), u0, v1};
    v[5] = v[0];
    return true;
}

// A FreeType glyph the cache could not take has no rectangle to draw from.
bool Drawable(const CFontKV& font, const FontGlyph& g) { return !font.face || (g.x >= 0 && g.y >= 0); }

uint32_t ScriptColour() { return GR_GetColour() & 0xFFFFFFu; }

GlyphSource SourceOf(const CFontKV& font)
{
    GlyphSource src;
    if (font.entry) {
        src.texture = Texture_Get(font.entry->texture);
        src.pageX = font.entry->sourceX;
        src.pageY = font.entry->sourceY;
        src.uvBleed = font.bleed;
    } else if (font.ownTexture >= 0) {
        src.texture = Texture_Get(font.ownTexture);
    }
    if (src.texture && !src.texture->texture) src.texture = nullptr;
    return src;
}

} // namespace

void CFontKV::Draw(float x, float y, const uint16_t* text)
{
    DrawTransformed(x, y, text, scaleX, scaleY, 0.0f);
}

void CFontKV::DrawTransformed(float x, float y, const uint16_t* text, float xscale, float yscale, float angle)
{
    bool rotated = std::fabs(angle) >= 0.001f;
    float c = rotated ? std::cos(angle) : 1.0f, s = rotated ? std::sin(angle) : 0.0f;
    float penX = x, penY = y;
    if (IsSpriteFont()) {
        CSprite* spr = Sprite_Get(sprite);
        if (!spr) return;
        for (; *text; ++text) {
            const FontGlyph* g = FindGlyph(*text);
            if (!g) continue;
            if (*text != 32)
                SpriteDraw(spr, g->width, penX + g->offset * xscale * c, penY - g->offset * xscale * s, xscale, yscale,
                           angle * float(180.0 / M_PI), ScriptColour(), GR_GetAlpha());
            penX += g->shift * xscale * c;
            penY -= g->shift * xscale * s;
        }
        return;
    }
    GlyphSource src = SourceOf(*this);
    if (!src.texture) return;
    uint32_t colour = g_Draw.colour;
    for (; *text; ++text) {
        const FontGlyph* g = FindGlyph(*text);
        if (!g) continue;
        if (Drawable(*this, *g)) {
            Point p[4];
            float ox = g->offset * xscale, w = g->width * xscale, h = g->height * yscale;
            Point tl{penX + ox * c, penY - ox * s};
            p[0] = {tl.x - bleed, tl.y - bleed};
            p[1] = {tl.x + w * c - bleed, tl.y - w * s - bleed};
            p[2] = {tl.x + w * c + h * s + bleed, tl.y - w * s + h * c + bleed};
            p[3] = {tl.x + h * s + bleed, tl.y + h * c + bleed};
            if (!Emit(src, *g, p, colour)) return;
        }
        penX += g->shift * xscale * c;
        penY -= g->shift * xscale * s;
    }
}

namespace {

// One coloured line: glyphs placed along the angle in shifts times placeScale, each drawn as a part (or a
// whole sprite frame) at drawX, drawY with corner colours blended by the pen's distance over the line width.
void DrawColourLine(CFontKV& font, float x, float y, const uint16_t* text, float placeScale, float drawX, float drawY,
                    float angle, const uint32_t colours[4], float alpha)
{
    CSprite* spr = font.IsSpriteFont() ? Sprite_Get(font.sprite) : nullptr;
    if (font.IsSpriteFont() ? !spr : !SourceOf(font).texture) return;
    float c = std::cos(angle), s = std::sin(angle);
    float total = float(font.TextWidth(text));
    float penX = x, penY = y, p = 0;
    for (; *text; ++text) {
        const FontGlyph* g = font.FindGlyph(*text);
        if (!g) continue;
        double t0 = total != 0 ? p / total : 0, t1 = total != 0 ? (p + g->shift) / total : 0;
        uint32_t tl = GR_MergeColour(colours[0], colours[1], t0), tr = GR_MergeColour(colours[0], colours[1], t1);
        uint32_t br = GR_MergeColour(colours[3], colours[2], t1), bl = GR_MergeColour(colours[3], colours[2], t0);
        float gx = penX + g->offset * placeScale * c, gy = penY - g->offset * placeScale * s;
        if (spr) {
            if (*text != 32)
                Sprite_DrawGeneral(spr, g->width, 0, 0, float(spr->width), float(spr->height), gx, gy, drawX, drawY,
                                   angle * float(180.0 / M_PI), tl, tr, br, bl, alpha);
        } else if (Drawable(font, *g)) {
            if (font.entry)
                TexturePageEntry_DrawGeneral(font.entry, g->x, g->y, g->width, g->height, gx, gy, drawX, drawY, angle,
                                             tl, tr, br, bl, alpha);
            else
                Texture_DrawGeneral(font.ownTexture, g->x, g->y, g->width, g->height, gx, gy, drawX, drawY, angle, tl,
                                    tr, br, bl, alpha);
        }
        penX += g->shift * placeScale * c;
        penY -= g->shift * placeScale * s;
        p += g->shift;
    }
}

} // namespace

// Textured glyphs go by unscaled shifts and are drawn at the font's scale (1 for an own texture); sprite
// glyphs go by shifts times scale x.
void CFontKV::DrawColour(float x, float y, const uint16_t* text, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                         float alpha)
{
    const uint32_t colours[4] = {c1, c2, c3, c4};
    if (IsSpriteFont())
        DrawColourLine(*this, x, y, text, scaleX, scaleX, scaleY, 0.0f, colours, alpha);
    else if (entry)
        DrawColourLine(*this, x, y, text, 1.0f, scaleX, scaleY, 0.0f, colours, alpha);
    else
        DrawColourLine(*this, x, y, text, 1.0f, 1.0f, 1.0f, 0.0f, colours, alpha);
}

void CFontKV::DrawTransformedColour(float x, float y, const uint16_t* text, float xscale, float yscale, float angle,
                                    uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha)
{
    const uint32_t colours[4] = {c1, c2, c3, c4};
    DrawColourLine(*this, x, y, text, xscale, xscale, yscale, angle, colours, alpha);
}
