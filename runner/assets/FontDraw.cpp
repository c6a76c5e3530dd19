// Drawing one line of a font: textured glyphs as six vertices each straight into the batch, sprite glyphs as
// sprite frames; the colour forms blend four corner colours across the line.
#include "runner/assets/Font.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/TextLayout.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cmath>
#include <cstring>

namespace {

using Vertex = BatchVertex;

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
    return g_Graphics.cornerIdEnabled ? (colour & ~0x10001u) | kTags[corner] : colour;
}

// What every quad of a line shares: the texture's scale factors, the depth and the tagged corner colours.
struct LineConstants {
    float pageX, pageY, uvBleed, texelX, texelY, z;
    uint32_t colours[4];
};

LineConstants ConstantsOf(const GlyphSource& src, uint32_t colour)
{
    LineConstants k{src.pageX, src.pageY, src.uvBleed, src.texture->oneOverWidth, src.texture->oneOverHeight,
                    g_Graphics.view.depth, {}};
    for (int i = 0; i < 4; ++i) k.colours[i] = Tag(colour, i);
    return k;
}

// Every input is read into locals before the first store, so no store into the batch forces a reload; the
// vertices are stored field by field (a quad built on the stack and copied stalls on store forwarding).
inline void Write(Vertex* v, const LineConstants& k, const FontGlyph& g, const Point p[4])
{
    const float gx = g.x, gy = g.y, gw = g.width, gh = g.height;
    const float u0 = (k.pageX + gx - k.uvBleed) * k.texelX, v0 = (k.pageY + gy - k.uvBleed) * k.texelY;
    const float u1 = (k.pageX + gx + gw + k.uvBleed) * k.texelX, v1 = (k.pageY + gy + gh + k.uvBleed) * k.texelY;
    const float z = k.z;
    const uint32_t c0 = k.colours[0], c1 = k.colours[1], c2 = k.colours[2], c3 = k.colours[3];
    const float x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y;
    const float x2 = p[2].x, y2 = p[2].y, x3 = p[3].x, y3 = p[3].y;
    auto put = [v, z](int i, float x, float y, uint32_t colour, float u, float t) {
        v[i].x = x;
        v[i].y = y;
        v[i].z = z;
        v[i].colour = colour;
        v[i].u = u;
        v[i].v = t;
    };
    put(0, x0, y0, c0, u0, v0); // TL, TR, BR, BR, BL, TL
    put(1, x1, y1, c1, u1, v0);
    put(2, x2, y2, c2, u1, v1);
    put(3, x2, y2, c2, u1, v1);
    put(4, x3, y3, c3, u0, v1);
    put(5, x0, y0, c0, u0, v0);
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
    const LineConstants k = ConstantsOf(src, g_Graphics.draw.colour);
    // Without a glyph cache nothing flushes the batch inside a line: the whole line's room is taken at once
    // (when one batch can hold it) and what missing glyphs leave is given back.
    Vertex* room = nullptr;
    int reserved = 0, written = 0;
    if (!face) {
        int32_t length = Text_WideLength(text);
        if (length <= GR_MaxBatchVertices() / 6) {
            reserved = 6 * length;
            room = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, src.texture->texture, 24, reserved));
            if (!room) return;
        }
    }
    for (; *text; ++text) {
        const FontGlyph* g = FindGlyph(*text);
        if (!g) continue;
        if (Drawable(*this, *g)) {
            Point p[4];
            float ox = g->offset * xscale, w = g->width * xscale, h = g->height * yscale;
            if (rotated) {
                Point tl{penX + ox * c, penY - ox * s};
                p[0] = {tl.x - bleed, tl.y - bleed};
                p[1] = {tl.x + w * c - bleed, tl.y - w * s - bleed};
                p[2] = {tl.x + w * c + h * s + bleed, tl.y - w * s + h * c + bleed};
                p[3] = {tl.x + h * s + bleed, tl.y + h * c + bleed};
            } else { // the same corners with c = 1 and s = 0 worked in
                float left = penX + ox;
                p[0] = {left - bleed, penY - bleed};
                p[1] = {left + w - bleed, penY - bleed};
                p[2] = {left + w + bleed, penY + h + bleed};
                p[3] = {left + bleed, penY + h + bleed};
            }
            Vertex* v = room ? room + written : static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, src.texture->texture, 24, 6));
            if (!v) return;
            Write(v, k, *g, p);
            written += 6;
        }
        penX += g->shift * xscale * c;
        if (rotated) penY -= g->shift * xscale * s;
    }
    if (room) GR_UnallocVerts(reserved - written);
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
                Sprite_DrawGeneral(spr, g->width, 0, 0, float(spr->Shape().width), float(spr->Shape().height), gx, gy,
                                   drawX, drawY, angle * float(180.0 / M_PI), tl, tr, br, bl, alpha);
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
