// Textured quads from whole textures and from texture-page entries.
#include "runner/graphics/texture/TexturePage.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <cmath>


namespace {

using Vertex = BatchVertex;

struct Point {
    float x, y;
};

// Corner tags in the low bits of blue (bit 0) and red (bit 16); index 0 top-left, then clockwise.
uint32_t Tag(uint32_t colour, int corner)
{
    // Both tag bits are cleared before the corner's own are set, so whatever the colour held there
    // cannot pass for a tag: 0xFFFFFFFF at corner 2 becomes 0xFFFFFFFE. With tags off the colour
    // passes through unchanged.
    static const uint32_t kTags[4] = {0, 0x1, 0x10000, 0x10001};
    return g_Graphics.cornerIdEnabled ? (colour & ~0x10001u) | kTags[corner] : colour;
}

// The tiled form turns the tags one corner: bottom-left neither, top-left bit 0, top-right bit 16.
uint32_t TagTurned(uint32_t colour, int corner)
{
    // Turned this way, bottom-right gets both bits. Since kTiledCorners starts at bottom-left, the
    // four vertices still carry tags 0, 1, 2, 3 in the order they are written, as with Tag and
    // kQuadCorners.
    static const int kTurn[4] = {1, 2, 3, 0};
    return Tag(colour, kTurn[corner]);
}

uint32_t DrawWhite() { return g_Graphics.draw.alpha << 24 | 0xFFFFFFu; }

// Rounds to the nearest level where GR_ColourWithAlpha truncates: alpha 0.5 gives 128 here and 127
// there, so swapping the two shifts translucent draws by a level.
uint32_t RoundedAlphaColour(uint32_t colour, float alpha)
{
    // The clamp comes before the narrowing to a byte; otherwise alpha 1.5, which rounds to 383,
    // would wrap to 127 instead of stopping at 255.
    long a = std::lround(double(alpha) * 255.0);
    return Colour_MakeARGB(colour, uint8_t(std::clamp(a, 0L, 255L)));
}

// Null both for an id without a texture and for a texture with no device texture behind it; the
// draw functions turn either into a false return.
Texture* Usable(int id)
{
    Texture* t = Texture_Get(id);
    return t && t->texture ? t : nullptr;
}

// The entry's page field is used as a texture id, which holds only after Texture_LoadChunk has
// replaced the file's page numbers. A null entry is caught here, so the callers need no check of
// their own.
Texture* PageOf(TexturePageEntry* entry) { return entry ? Usable(entry->texture) : nullptr; }

// The change is written into the shared entry and stays for later draws. It must run before
// TexturePageEntry_DrawPart divides by the target size.
void FixTarget(TexturePageEntry* entry)
{
    if (entry->targetWidth == 0) entry->targetWidth = 1;
    if (entry->targetHeight == 0) entry->targetHeight = 1;
}

// Corners of the rectangle [l, r] x [t, b] around the anchor, turned by the angle (radians).
void Corners(float x, float y, float l, float t, float r, float b, float angle, float threshold, Point out[4])
{
    // The offsets are relative to (x, y), so the rectangle turns about that point. With y growing
    // downwards, a positive angle turns counter-clockwise on screen: at a quarter turn the offset
    // (10, 0) lands 10 above the anchor.
    const Point rel[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    // Below the threshold the corners are plain sums with no sine or cosine rounding. Callers
    // passing angle 0 and threshold 1 always take this way.
    if (std::fabs(angle) < threshold) {
        for (int i = 0; i < 4; ++i) out[i] = {x + rel[i].x, y + rel[i].y};
        return;
    }
    float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 4; ++i)
        out[i] = {x + rel[i].x * c + rel[i].y * s, y - rel[i].x * s + rel[i].y * c};
}

// Writes the quad into the batch as six vertices of a triangle list in the given corner order (indices into
// top-left, top-right, bottom-right, bottom-left).
void Emit(DeviceTexture* texture, const Point p[4], float u0, float v0, float u1, float v1, const uint32_t c[4],
          const int order[6])
{
    // 24 is the byte size of one Vertex (three position floats, a colour, two texture floats) and
    // has to agree with the type written below.
    auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, texture, 24, 6));
    if (!v) return;
    // Texture coordinates are looked up by corner, not by output slot, so a corner that appears
    // twice in the order gets the same position, colour and coordinates both times.
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    float z = g_Graphics.view.depth;
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        v[i] = {p[k].x, p[k].y, z, c[k], us[k], vs[k]};
    }
}

// The same as a quad of the batch's quad list, its four corners in the given order: the triangles are
// (corners[0], corners[1], corners[2]) and (corners[2], corners[3], corners[0]). At depth +0 the corners
// carry no z (the device's is then 0 too).
void EmitQuad(DeviceTexture* texture, const Point p[4], float u0, float v0, float u1, float v1,
              const uint32_t c[4], const int corners[4])
{
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const float z = g_Graphics.view.depth;
    // Negative zero compares equal to 0, so the sign bit is tested as well: depth -0 takes the
    // longer vertex below, which carries its z.
    if (z == 0.0f && !std::signbit(z)) {
        auto* v = static_cast<BatchVertexXY*>(GR_AllocQuads(texture, BatchVertexXY_Format, 1));
        // Without room the quad is dropped silently. The draw functions built on this still return
        // true, so their result tells whether the texture was usable, not whether vertices were
        // written.
        if (!v) return;
        for (int i = 0; i < 4; ++i) {
            int k = corners[i];
            v[i] = {p[k].x, p[k].y, c[k], us[k], vs[k]};
        }
        return;
    }
    auto* v = static_cast<Vertex*>(GR_AllocQuads(texture, 24, 1));
    if (!v) return;
    for (int i = 0; i < 4; ++i) {
        int k = corners[i];
        v[i] = {p[k].x, p[k].y, z, c[k], us[k], vs[k]};
    }
}

// Triangles (top-left, top-right, bottom-right) and (bottom-right, bottom-left, top-left).
const int kQuadCorners[4] = {0, 1, 2, 3};
// Triangles (top-left, top-right, bottom-left) and (top-right, bottom-right, bottom-left): no quad-list order.
const int kPartOrder[6] = {0, 1, 3, 1, 2, 3};
// Triangles (bottom-left, top-left, top-right) and (top-right, bottom-right, bottom-left).
const int kTiledCorners[4] = {3, 0, 1, 2};

void TaggedColours(uint32_t colour, uint32_t out[4])
{
    for (int i = 0; i < 4; ++i) out[i] = Tag(colour, i);
}

// The part of a trimmed entry: (left, top, width, height) in frame coordinates cut to the trimmed image.
// False when nothing is left; otherwise the adjusted position, size and offsets into the trimmed image.
struct PartCut {
    // offX and offY stay 0 when the requested part starts before the trimmed image. An empty
    // result shows only as a width or height of 0 or less, which callers test after their own
    // clamping.
    float x, y, width, height, offX, offY;
};
PartCut CutPart(const TexturePageEntry* e, float left, float top, float width, float height, float x, float y,
                float xScale, float yScale, float angle)
{
    PartCut cut{x, y, width, height, 0, 0};
    float c = std::cos(angle), s = std::sin(angle);
    // The part starts left of the trimmed image, so the blank strip is dropped and the position
    // moves right by as much. With targetX 10, left 4 and width 20, the width becomes 14 and,
    // unturned at scale 1, x grows by 6.
    if (e->targetX > left) {
        float d = e->targetX - left;
        cut.width -= d;
        // The shift follows the turned x axis with the same signs as Corners and is cut to whole
        // units: a strip of 3 at scale 1.5, unturned, moves x by 4, not 4.5.
        cut.x += std::trunc(d * c * xScale);
        cut.y -= std::trunc(d * s * yScale);
    } else {
        // The part starts inside the trimmed image: left 15 with targetX 10 skips its first 5
        // columns. Only the left and top sides are handled in this function; the far sides are
        // left to the callers.
        cut.offX = left - e->targetX;
    }
    if (e->targetY > top) {
        float d = e->targetY - top;
        cut.height -= d;
        // Moving down a turned image also moves sideways, hence the sine term in x; it is 0 when
        // the angle is 0.
        cut.x += std::trunc(d * s * xScale);
        cut.y += std::trunc(d * c * yScale);
    } else {
        cut.offY = top - e->targetY;
    }
    return cut;
}

} // namespace

uint32_t GR_ColourWithAlpha(uint32_t colour, float alpha)
{
    double a = std::trunc(double(alpha) * 255.0);
    // NaN is replaced first because the clamp would let it through, and converting NaN or an
    // out-of-range double to a byte is undefined.
    return Colour_MakeARGB(colour, uint8_t(std::clamp(std::isnan(a) ? 0.0 : a, 0.0, 255.0)));
}

void GR_DrawQuad(DeviceTexture* texture, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                 float y4, float u0, float v0, float u1, float v1, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4)
{
    const Point p[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    const uint32_t c[4] = {c1, c2, c3, c4};
    // The colours go out exactly as given, so a caller that wants corner tags must add them
    // beforehand, as TexturePageEntry_DrawGeneral does.
    EmitQuad(texture, p, u0, v0, u1, v1, c, kQuadCorners);
}

bool Texture_DrawSimple(int id, float x, float y)
{
    Texture* t = Usable(id);
    if (!t) return false;
    Point p[4];
    Corners(x, y, 0, 0, t->width, t->height, 0, 1, p);
    uint32_t c[4];
    TaggedColours(DrawWhite(), c);
    EmitQuad(t->texture, p, 0, 0, t->width * t->oneOverWidth, t->height * t->oneOverHeight, c, kQuadCorners);
    return true;
}

bool TexturePageEntry_DrawSimple(TexturePageEntry* e, float x, float y)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    FixTarget(e);
    Point p[4];
    // The trimmed image is put back at its place in the full frame: drawn at x 100 with targetX 3,
    // its left edge is at 103. The drawn size is the target size while the texels come from the
    // source size, so the image stretches when they differ.
    Corners(x + e->targetX, y + e->targetY, 0, 0, e->targetWidth, e->targetHeight, 0, 1, p);
    uint32_t c[4];
    TaggedColours(DrawWhite(), c);
    EmitQuad(t->texture, p, e->sourceX * t->oneOverWidth, e->sourceY * t->oneOverHeight,
             (e->sourceX + e->sourceWidth) * t->oneOverWidth, (e->sourceY + e->sourceHeight) * t->oneOverHeight, c,
             kQuadCorners);
    return true;
}

// The caller's corners replace the entry's target offset and size altogether, so no FixTarget is
// needed. The two triangles meet on the line from top-left to bottom-right, where the image bends
// if the corners do not form a parallelogram.
bool TexturePageEntry_DrawPos(TexturePageEntry* e, float x1, float y1, float x2, float y2, float x3, float y3,
                              float x4, float y4, uint32_t colour, float alpha)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    const Point p[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    uint32_t c[4];
    TaggedColours(GR_ColourWithAlpha(colour, alpha), c);
    EmitQuad(t->texture, p, e->sourceX * t->oneOverWidth, e->sourceY * t->oneOverHeight,
             (e->sourceX + e->sourceWidth) * t->oneOverWidth, (e->sourceY + e->sourceHeight) * t->oneOverHeight, c,
             kQuadCorners);
    return true;
}

bool Texture_DrawExt(int id, float xOrigin, float yOrigin, float x, float y, float xScale, float yScale,
                     float angle, uint32_t colour, float alpha)
{
    Texture* t = Usable(id);
    if (!t) return false;
    if (t->width == 0 || t->height == 0) {
        t->width = t->height = 8;
        t->oneOverWidth = t->oneOverHeight = 1.0f / 8.0f;
    }
    // The origin lands on (x, y) and is what the quad turns about: origin 16 at scale 2 puts the
    // left edge 32 to the left. A negative scale mirrors: width 32, origin 16 and scale -1 give
    // edges at 16 and -16.
    float l = -xOrigin * xScale, top = -yOrigin * yScale;
    Point p[4];
    Corners(x, y, l, top, l + t->width * xScale, top + t->height * yScale, angle, 0.001f, p);
    uint32_t c = GR_ColourWithAlpha(colour, alpha);
    // No corner tags here, unlike in TexturePageEntry_DrawExt.
    const uint32_t cs[4] = {c, c, c, c};
    EmitQuad(t->texture, p, 0, 0, t->width * t->oneOverWidth, t->height * t->oneOverHeight, cs, kQuadCorners);
    return true;
}

bool TexturePageEntry_DrawExt(TexturePageEntry* e, float xOrigin, float yOrigin, float x, float y, float xScale,
                              float yScale, float angle, uint32_t colour, float alpha)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    FixTarget(e);
    // The origin counts from the full frame's corner, not the trimmed image's: targetX 4, origin
    // 16 and scale 2 give a left edge at -24.
    float l = (e->targetX - xOrigin) * xScale, top = (e->targetY - yOrigin) * yScale;
    Point p[4];
    Corners(x, y, l, top, l + e->targetWidth * xScale, top + e->targetHeight * yScale, angle, 0.001f, p);
    uint32_t c[4];
    TaggedColours(GR_ColourWithAlpha(colour, alpha), c);
    EmitQuad(t->texture, p, e->sourceX * t->oneOverWidth, e->sourceY * t->oneOverHeight,
             (e->sourceX + e->sourceWidth) * t->oneOverWidth, (e->sourceY + e->sourceHeight) * t->oneOverHeight, c,
             kQuadCorners);
    return true;
}

bool Texture_DrawPart(int id, float left, float top, float width, float height, float x, float y, float xScale,
                      float yScale, float angle, uint32_t colour, float alpha)
{
    Texture* t = Usable(id);
    if (!t) return false;
    // An empty part counts as drawn; false is kept for an unusable texture.
    if (width <= 0 || height <= 0) return true;
    Point p[4];
    Corners(x, y, 0, 0, width * xScale, height * yScale, angle, 0.001f, p);
    uint32_t c = GR_ColourWithAlpha(colour, alpha);
    const uint32_t cs[4] = {c, c, c, c};
    Emit(t->texture, p, left * t->oneOverWidth, top * t->oneOverHeight, (left + width) * t->oneOverWidth,
         (top + height) * t->oneOverHeight, cs, kPartOrder);
    return true;
}

bool TexturePageEntry_DrawPart(TexturePageEntry* e, float left, float top, float width, float height, float x,
                               float y, float xScale, float yScale, float angle, uint32_t colour, float alpha)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    FixTarget(e);
    PartCut cut = CutPart(e, left, top, width, height, x, y, xScale, yScale, angle);
    // CutPart has cut the left and top; this cuts the far sides to what remains past the offset.
    // With target width 32, offset 20 and width 30, 12 is left.
    cut.width = std::min(cut.width, e->targetWidth - cut.offX);
    cut.height = std::min(cut.height, e->targetHeight - cut.offY);
    if (cut.width <= 0 || cut.height <= 0) return true;
    // Source texels for each target unit. With source 16 and target 32 the ratio is 0.5, so an
    // offset of 20 starts 10 texels in and a width of 12 covers 6. The cast prevents an integer
    // division, which would give 0 here.
    float rx = float(e->sourceWidth) / e->targetWidth, ry = float(e->sourceHeight) / e->targetHeight;
    float u0 = e->sourceX + cut.offX * rx, v0 = e->sourceY + cut.offY * ry;
    Point p[4];
    Corners(cut.x, cut.y, 0, 0, cut.width * xScale, cut.height * yScale, angle, 0.001f, p);
    uint32_t c[4];
    TaggedColours(GR_ColourWithAlpha(colour, alpha), c);
    Emit(t->texture, p, u0 * t->oneOverWidth, v0 * t->oneOverHeight, (u0 + cut.width * rx) * t->oneOverWidth,
         (v0 + cut.height * ry) * t->oneOverHeight, c, kPartOrder);
    return true;
}

bool Texture_DrawGeneral(int id, float left, float top, float width, float height, float x, float y, float xScale,
                         float yScale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha)
{
    Texture* t = Usable(id);
    if (!t) return false;
    if (width <= 0 || height <= 0) return true;
    Point p[4];
    // The turning threshold is ten times that of Texture_DrawPart: an angle of 0.005 is drawn
    // unturned here but turned there.
    Corners(x, y, 0, 0, width * xScale, height * yScale, angle, 0.01f, p);
    GR_DrawQuad(t->texture, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, left * t->oneOverWidth,
                top * t->oneOverHeight, (left + width) * t->oneOverWidth, (top + height) * t->oneOverHeight,
                RoundedAlphaColour(c1, alpha), RoundedAlphaColour(c2, alpha), RoundedAlphaColour(c3, alpha),
                RoundedAlphaColour(c4, alpha));
    return true;
}

bool TexturePageEntry_DrawGeneral(TexturePageEntry* e, float left, float top, float width, float height, float x,
                                  float y, float xScale, float yScale, float angle, uint32_t c1, uint32_t c2,
                                  uint32_t c3, uint32_t c4, float alpha)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    FixTarget(e);
    PartCut cut = CutPart(e, left, top, width, height, x, y, xScale, yScale, angle);
    cut.width = std::min<float>(cut.width, e->targetWidth);
    cut.height = std::min<float>(cut.height, e->targetHeight);
    if (cut.width <= 0 || cut.height <= 0) return true;
    float u0 = e->sourceX + cut.offX, v0 = e->sourceY + cut.offY;
    Point p[4];
    Corners(cut.x, cut.y, 0, 0, cut.width * xScale, cut.height * yScale, angle, 0.01f, p);
    // Tags go on last, because their bit positions are those of the finished device colour.
    GR_DrawQuad(t->texture, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, u0 * t->oneOverWidth,
                v0 * t->oneOverHeight, (u0 + cut.width) * t->oneOverWidth, (v0 + cut.height) * t->oneOverHeight,
                Tag(RoundedAlphaColour(c1, alpha), 0), Tag(RoundedAlphaColour(c2, alpha), 1),
                Tag(RoundedAlphaColour(c3, alpha), 2), Tag(RoundedAlphaColour(c4, alpha), 3));
    return true;
}

namespace {

// Where the tiled form lays an entry's tiles: from (startX, startY), one every step, columns by rows.
struct TileGrid {
    // The start is the corner of a tile's full frame, before the target offset, and the step is
    // the scaled full frame, so a trimmed entry leaves gaps between its tiles. A direction that is
    // not tiled keeps the given position and a count of 1.
    float startX, startY, stepX, stepY;
    int   columns, rows;
};

TileGrid GridOf(const TexturePageEntry* e, float x, float y, float xScale, float yScale, bool tileX, bool tileY,
                float viewX, float viewY, float viewWidth, float viewHeight)
{
    TileGrid g{x, y, e->boundingWidth * xScale, e->boundingHeight * yScale, 1, 1};
    // A step of 0 would break both the remainder and the division, so such an entry gets a single
    // column at x.
    if (tileX && g.stepX > 0) {
        // The remainder keeps the sign of x - viewX, so one more step is taken off to start left
        // of the view either way. With x 100, viewX 30 and step 32 the remainder is 6 and the
        // start is 4.
        g.startX = viewX + std::fmod(x - viewX, g.stepX) - g.stepX;
        // The two extra columns make up for that early start. A view 320 wide with step 32 gives
        // 12 columns; from 4 they reach 388, past the view's end at 350.
        g.columns = int((viewWidth + g.stepX - 1) / g.stepX + 2);
    }
    if (tileY && g.stepY > 0) {
        g.startY = viewY + std::fmod(y - viewY, g.stepY) - g.stepY;
        g.rows = int((viewHeight + g.stepY - 1) / g.stepY + 2);
    }
    return g;
}

// Whether a line drawn at `at` (room units) lies far enough from every pixel centre for its side of each centre
// to be the same however the driver rounds it: a pixel's edges are `origin` plus whole multiples of 1 / unit.
bool AwayFromCentres(float at, double origin, double unit)
{
    const double pixels = (double(at) - origin) * unit;
    // A centre has fraction 0.5, and a line must stay at least 1/32 of a pixel from it: 10.5 fails
    // and 10.25 passes at one pixel a unit. Taking the floor keeps the fraction right for negative
    // positions.
    return std::fabs(pixels - std::floor(pixels) - 0.5) >= 1.0 / 32;
}

} // namespace

bool TexturePageEntry_TiledCovers(const TexturePageEntry* e, float x, float y, float xScale, float yScale, float viewX,
                                  float viewY, float viewWidth, float viewHeight, const TiledArea& area)
{
    // The entry is read-only here, so a target size that FixTarget has not yet raised from 0 is
    // refused rather than corrected.
    if (!e || xScale < 0.0001f || yScale < 0.0001f || e->targetX != 0 || e->targetY != 0 ||
        e->targetWidth != e->boundingWidth || e->targetHeight != e->boundingHeight || e->targetWidth <= 0 ||
        e->targetHeight <= 0 || area.unitX <= 0 || area.unitY <= 0)
        return false;
    const TileGrid g = GridOf(e, x, y, xScale, yScale, true, true, viewX, viewY, viewWidth, viewHeight);
    if (g.columns <= 0 || g.rows <= 0) return false;
    const float w = e->targetWidth * xScale, h = e->targetHeight * yScale;
    // The tiles reach a pixel past the area on every side.
    const double mx = 1.0 / area.unitX, my = 1.0 / area.unitY;
    // One pixel is 1 / unit room units: at 2 pixels a unit the first tile must start at least 0.5
    // before the area.
    if (double(g.startX) > area.x - mx || double(g.startY) > area.y - my ||
        double(g.startX + (g.columns - 1) * g.stepX + w) < area.x + area.width + mx ||
        double(g.startY + (g.rows - 1) * g.stepY + h) < area.y + area.height + my)
        return false;
    // Where two tiles meet, each tile's own edge (the one ends where its left corner plus its width falls, the
    // next starts at its own corner) keeps clear of the pixel centres.
    for (int col = 1; col < g.columns; ++col) {
        // The two edges are equal on paper but can round differently as floats, so each is
        // checked. The sums mirror those of TexturePageEntry_DrawTiled and Corners; a change to
        // the arithmetic there has to be repeated here. The outermost edges need no check, as they
        // lie past the area already.
        const float end = (g.startX + float(col - 1) * g.stepX) + w, start = g.startX + float(col) * g.stepX;
        if (!AwayFromCentres(end, area.x, area.unitX) || !AwayFromCentres(start, area.x, area.unitX)) return false;
    }
    for (int row = 1; row < g.rows; ++row) {
        const float end = (g.startY + float(row - 1) * g.stepY) + h, start = g.startY + float(row) * g.stepY;
        if (!AwayFromCentres(end, area.y, area.unitY) || !AwayFromCentres(start, area.y, area.unitY)) return false;
    }
    return true;
}

bool TexturePageEntry_DrawTiled(TexturePageEntry* e, float xOrigin, float yOrigin, float x, float y, float xScale,
                                float yScale, bool tileX, bool tileY, float viewX, float viewY, float viewWidth,
                                float viewHeight, uint32_t colour, float alpha)
{
    Texture* t = PageOf(e);
    if (!t) return false;
    // Tiny and mirrored scales draw nothing, yet count as success.
    if (xScale < 0.0001f || yScale < 0.0001f) return true;
    if (!tileX && !tileY)
        return TexturePageEntry_DrawExt(e, xOrigin, yOrigin, x, y, xScale, yScale, 0, colour, alpha);
    FixTarget(e);
    const TileGrid g = GridOf(e, x, y, xScale, yScale, tileX, tileY, viewX, viewY, viewWidth, viewHeight);
    // A negative view size can bring the count down: width -100 with step 32 gives about -0.16,
    // which is cut to 0.
    if (g.columns <= 0 || g.rows <= 0) return true;
    uint32_t base = GR_ColourWithAlpha(colour, alpha);
    uint32_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = TagTurned(base, i);
    float u0 = e->sourceX * t->oneOverWidth, v0 = e->sourceY * t->oneOverHeight;
    float u1 = (e->sourceX + e->sourceWidth) * t->oneOverWidth, v1 = (e->sourceY + e->sourceHeight) * t->oneOverHeight;
    float w = e->targetWidth * xScale, h = e->targetHeight * yScale;
    // One request per tile keeps every request far below the batch's vertex limit.
    for (int row = 0; row < g.rows; ++row) {
        // Each position is worked out from the start by multiplication, so rounding errors do not
        // add up along the grid.
        float ty = g.startY + row * g.stepY + e->targetY * yScale;
        for (int col = 0; col < g.columns; ++col) {
            float tx = g.startX + col * g.stepX + e->targetX * xScale;
            Point p[4];
            Corners(tx, ty, 0, 0, w, h, 0, 1, p);
            EmitQuad(t->texture, p, u0, v0, u1, v1, c, kTiledCorners);
        }
    }
    return true;
}

bool Texture_DrawTiled(int id, float xOrigin, float yOrigin, float x, float y, float xScale, float yScale,
                       bool tileX, bool tileY, float viewX, float viewY, float viewWidth, float viewHeight,
                       uint32_t colour, float alpha)
{
    Texture* t = Usable(id);
    if (!t) return false;
    // The step is cut to whole units while the quads keep their full size: width 10 at scale 1.25
    // steps by 12 and draws 12.5, so neighbours overlap slightly. The test below also keeps a step
    // of 0 out of the remainder and the loops, which would never advance.
    int tileW = int(t->width * xScale), tileH = int(t->height * yScale);
    if (tileW <= 0 || tileH <= 0) return true;
    auto first = [](float at, int tile, bool tiles, float view) {
        long start = std::lround(double(at));
        if (!tiles) return start;
        // Brings the start to 0 or just below, then walks it forward to the last tile not ending
        // before the view. For position 100, tile 32 and view 30: remainder 4, then -28, then 4,
        // whose tile ends at 36.
        start %= tile;
        if (start > 0) start -= tile;
        while (start + tile < view) start += tile;
        return start;
    };
    long startX = first(x, tileW, tileX, viewX), startY = first(y, tileH, tileY, viewY);
    float w = t->width * xScale, h = t->height * yScale, ox = -xOrigin * xScale, oy = -yOrigin * yScale;
    float u1 = t->width * t->oneOverWidth, v1 = t->height * t->oneOverHeight;
    uint32_t c = RoundedAlphaColour(colour, alpha);
    // Without tiling in a direction the one tile there is drawn wherever it lies.
    for (long row = startY; !tileY || row < viewY + viewHeight; row += tileH) {
        for (long col = startX; !tileX || col < viewX + viewWidth; col += tileW) {
            auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLEFAN, t->texture, 24, 4));
            // One refused request ends the whole draw, and the tiles already written stay.
            if (!v) return true;
            float x0 = col + ox, y0 = row + oy, z = g_Graphics.view.depth;
            v[0] = {x0, y0, z, c, 0, 0};
            v[1] = {x0 + w, y0, z, c, u1, 0};
            v[2] = {x0 + w, y0 + h, z, c, u1, v1};
            v[3] = {x0, y0 + h, z, c, 0, v1};
            // With tileX false the loop condition always holds, so this break is what ends the row
            // after its one tile; the one below does the same for rows.
            if (!tileX) break;
        }
        if (!tileY) break;
    }
    return true;
}
