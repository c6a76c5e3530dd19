// The draw colour and alpha, clearing, and the 2D shapes as vertices in the batch.
#include "runner/graphics/draw/Primitives.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

using V16 = PrimitiveVertexXYZC;
using V24 = PrimitiveVertex;

float OffX() { return g_GraphicsDevice.primitiveOffsetX; }
float OffY() { return g_GraphicsDevice.primitiveOffsetY; }
float Z() { return g_Graphics.view.depth; }
DeviceTexture* White() { return g_GraphicsDevice.whiteTexture; }
// The draw alpha is read at the time of the call, so a vertex keeps the alpha it was built with
// and a later GR_SetAlpha affects only vertices made after it.
uint32_t WithDrawAlpha(uint32_t colour) { return Colour_MakeARGB(colour, uint8_t(g_Graphics.draw.alpha)); }

// The stride of 16 bytes has to match V16 (three floats and a colour), as the 24 in Alloc24 has to
// match V24. The result can be null, so callers test it before they write.
V16* Alloc16(int type, int count) { return static_cast<V16*>(GR_AllocVerts(type, White(), 16, count)); }
V24* Alloc24(int type, int count) { return static_cast<V24*>(GR_AllocVerts(type, White(), 24, count)); }

bool IsWhole(float v) { return std::floor(v) == v; }

// Both colours arrive ready for the vertex, alpha included. The box becomes a centre and two
// radii; the absolute values make swapped corners give the same shape. With x1 = 10, x2 = 30 and
// no offset, cx is 20 and rx is 10.
void EllipseCore(float x1, float y1, float x2, float y2, uint32_t centre, uint32_t edge, bool outline)
{
    x1 += OffX(), x2 += OffX(), y1 += OffY(), y2 += OffY();
    float cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, rx = std::fabs(x2 - x1) / 2, ry = std::fabs(y2 - y1) / 2;
    int n = g_Graphics.draw.circlePrecision;
    const float* c = g_Graphics.draw.cosTable;
    const float* s = g_Graphics.draw.sinTable;
    if (outline) {
        // The tables hold n + 1 entries and the last repeats the first, so n + 1 points close the
        // strip without a special case.
        V16* v = Alloc16(PR_LINESTRIP, n + 1);
        if (!v) return;
        for (int i = 0; i <= n; ++i) v[i] = {c[i] * rx + cx, s[i] * ry + cy, Z(), edge};
        return;
    }
    // The fill is n separate triangles from the centre to neighbouring rim points, 72 vertices at
    // precision 24. The index i + 1 reaches n on the last one, which is the tables' closing entry.
    V16* v = Alloc16(PR_TRIANGLELIST, 3 * n);
    if (!v) return;
    for (int i = 0; i < n; ++i) {
        v[3 * i] = {cx, cy, Z(), centre};
        v[3 * i + 1] = {c[i] * rx + cx, s[i] * ry + cy, Z(), edge};
        v[3 * i + 2] = {c[i + 1] * rx + cx, s[i + 1] * ry + cy, Z(), edge};
    }
}

// Builds one run of vertices for both modes: slot 0 for the middle, then four quarter arcs, then
// the first rim point again. The straight sides need no vertices of their own, because the end of
// one arc and the start of the next share an angle but have different corner centres.
void RoundRectCore(float x1, float y1, float x2, float y2, float cornerW, float cornerH, uint32_t centre,
                   uint32_t edge, bool outline)
{
    x1 += OffX(), x2 += OffX(), y1 += OffY(), y2 += OffY();
    float w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    // The corner sizes are full widths and heights of the corner ellipse, not radii. Capping them
    // at the rectangle's size keeps dx and dy from going negative. With w = 100 and cw = 20, dx is
    // 40, and the arc's radius of 10 reaches the edge at 50.
    float cw = std::min(cornerW, w), ch = std::min(cornerH, h);
    float mx = (x1 + x2) / 2, my = (y1 + y2) / 2, dx = (w - cw) / 2, dy = (h - ch) / 2;
    int n = g_Graphics.draw.circlePrecision, q = n / 4;
    // Corner centres in arc order: bottom-right, bottom-left, top-left, top-right.
    const float ccx[4] = {mx + dx, mx - dx, mx - dx, mx + dx}, ccy[4] = {my + dy, my + dy, my - dy, my - dy};
    // Each arc writes both its ends, q + 1 points, so four arcs give n + 4; the middle and the
    // closing point bring it to n + 6. At precision 24 that is 28 + 2 = 30. The sum holds only
    // while n is a multiple of 4.
    V24* v = Alloc24(outline ? PR_LINESTRIP : PR_TRIANGLEFAN, n + 6);
    if (!v) return;
    int k = 0;
    v[k++] = {mx, my, Z(), centre, 0, 0};
    const DrawState& draw = g_Graphics.draw;
    for (int arc = 0; arc < 4; ++arc)
        for (int i = arc * q; i <= (arc + 1) * q; ++i)
            v[k++] = {draw.cosTable[i] * cw / 2 + ccx[arc], draw.sinTable[i] * ch / 2 + ccy[arc], Z(), edge, 0, 0};
    v[k] = v[1];
    // A strip must not start from the middle, so slot 0 takes the first rim point; the first
    // segment then has no length.
    if (outline) v[0] = v[1];
}

void AddVertex(float x, float y, uint32_t colour, float u, float v, bool textured)
{
    UserPrimitive& p = g_Graphics.primitive;
    // Vertices past the array's capacity are dropped without a report, and the primitive keeps
    // those it already has.
    if (p.count >= GR_PrimitiveMaxVertices) return;
    // Coordinates relative to a page entry are turned into coordinates on its whole page. With
    // targetWidth 64, sourceX 128 and pageWidth 1024, u = 0.5 becomes (32 + 128) / 1024 = 0.15625.
    // Without an entry they pass through unchanged.
    if (textured && p.entry) {
        u = (u * p.entry->targetWidth + p.entry->sourceX) / p.pageWidth;
        v = (v * p.entry->targetHeight + p.entry->sourceY) / p.pageHeight;
    }
    p.vertices[p.count++] = {x, y, Z(), colour, u, v};
}

// The precision rounded down to a multiple of 4 in 4..64, and its tables.
void FillCircleTables(DrawState& draw, int precision)
{
    // The integer division drops the remainder: 30 gives 28, 3 gives 4 and 100 gives 64.
    // RoundRectCore relies on the multiple of 4 to split the circle into quarters.
    int n = std::clamp(precision, 4, 64) / 4 * 4;
    draw.circlePrecision = n;
    for (int i = 0; i <= n; ++i) {
        double a = double(i) * 2.0 * 3.14159265358979323846 / n;
        draw.cosTable[i] = float(std::cos(a));
        draw.sinTable[i] = float(std::sin(a));
    }
    // The sine of a full turn does not come out as exactly zero in floating point, so the last
    // entry is copied from the first to make rims meet exactly.
    draw.cosTable[n] = draw.cosTable[0];
    draw.sinTable[n] = draw.sinTable[0];
}

} // namespace

// Members are initialised before the body runs, so circlePrecision already has its starting value
// here, and a new DrawState has tables that match it.
DrawState::DrawState() : cosTable{}, sinTable{} { FillCircleTables(*this, circlePrecision); }

void GR_InitCirclePrecision() { GR_SetCirclePrecision(24); }

void GR_ResetDrawState()
{
    // The constructor refills the circle tables, so a precision set earlier is lost along with the
    // colour and alpha.
    g_Graphics.draw = DrawState{};
    // A primitive left half built, whose texture-page entry may be the last file's.
    g_Graphics.primitive = UserPrimitive{};
}

// The stored colour already carries the draw alpha, so shapes that use it directly need no further
// conversion.
void GR_SetColour(uint32_t colour) { g_Graphics.draw.colour = WithDrawAlpha(colour); }

void GR_SetAlpha(float alpha)
{
    // A NaN would pass through the clamp, since its comparisons are false, and converting it to an
    // integer below is undefined; it is taken as 0 first.
    alpha = std::clamp(std::isnan(alpha) ? 0.0f : alpha, 0.0f, 1.0f);
    // The conversion truncates: 0.5 is stored as 127, and GR_GetAlpha then returns about 0.498.
    g_Graphics.draw.alpha = uint32_t(alpha * 255.0f);
    // The stored colour is patched as well, so colour and alpha can be set in either order.
    g_Graphics.draw.colour = Colour_SetAlphaByte(g_Graphics.draw.colour, uint8_t(g_Graphics.draw.alpha));
}

uint32_t GR_GetColour()
{
    uint32_t c = g_Graphics.draw.colour;
    // Red and blue change places and the alpha byte stays: a stored 0xFF112233 is returned as
    // 0xFF332211.
    return (c & 0xFF000000u) | ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

float GR_GetAlpha() { return float(g_Graphics.draw.alpha) / 255.0f; }

void GR_DrawClear(uint32_t colour)
{
    // Vertices still waiting in the batch belong before the clear; without the flush they would be
    // drawn over the cleared target.
    GraphicsFlush();
    GR_D3D_Clear(colour & 0xFFFFFF, 1.0f, 0, GR_Clear_All);
}

void GR_DrawClearAlpha(uint32_t colour, float alpha)
{
    GraphicsFlush();
    GR_D3D_Clear((colour & 0xFFFFFF) | uint32_t(Colour_AlphaToByte(alpha)) << 24, 1.0f, 0, GR_Clear_All);
}

// The stored colour goes back to script order here because GR_DrawPointColour converts it again.
// The mask removes the alpha byte, which WithDrawAlpha then supplies.
void GR_DrawPoint(float x, float y) { GR_DrawPointColour(x, y, GR_GetColour() & 0xFFFFFF); }

void GR_DrawPointColour(float x, float y, uint32_t colour)
{
    if (V16* v = Alloc16(PR_POINTLIST, 1)) v[0] = {x + OffX(), y + OffY(), Z(), WithDrawAlpha(colour)};
}

void GR_DrawLine(float x1, float y1, float x2, float y2)
{
    uint32_t c = GR_GetColour() & 0xFFFFFF;
    GR_DrawLineColour(x1, y1, x2, y2, c, c);
}

void GR_DrawLineColour(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2)
{
    V16* v = Alloc16(PR_LINELIST, 2);
    if (!v) return;
    v[0] = {x1 + OffX(), y1 + OffY(), Z(), WithDrawAlpha(c1)};
    v[1] = {x2 + OffX(), y2 + OffY(), Z(), WithDrawAlpha(c2)};
}

void GR_DrawLineWidth(float x1, float y1, float x2, float y2, float width)
{
    uint32_t c = GR_GetColour() & 0xFFFFFF;
    GR_DrawLineWidthColour(x1, y1, x2, y2, width, c, c);
}

void GR_DrawLineWidthColour(float x1, float y1, float x2, float y2, float width, uint32_t c1, uint32_t c2)
{
    float X1 = x1 + OffX(), Y1 = y1 + OffY(), X2 = x2 + OffX(), Y2 = y2 + OffY();
    float length = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    // A line without length has no direction, and the next step would divide by zero.
    if (length == 0) return;
    // tx and ty are the parts of a half-width step at right angles to the line. From (0, 0) to
    // (10, 0) with width 4, h is 2, tx is 0 and ty is 2, so the corners lie at y = 2 and y = -2.
    float h = width / 2, tx = (Y2 - Y1) * h / length, ty = (X2 - X1) * h / length;
    V16* v = Alloc16(PR_TRIANGLEFAN, 4);
    if (!v) return;
    uint32_t a = WithDrawAlpha(c1), b = WithDrawAlpha(c2);
    v[0] = {X1 - tx, Y1 + ty, Z(), a};
    v[1] = {X2 - tx, Y2 + ty, Z(), b};
    v[2] = {X2 + tx, Y2 - ty, Z(), b};
    v[3] = {X1 + tx, Y1 - ty, Z(), a};
}

void GR_DrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3, bool outline)
{
    uint32_t c = GR_GetColour() & 0xFFFFFF;
    GR_DrawTriangleColour(x1, y1, x2, y2, x3, y3, c, c, c, outline);
}

void GR_DrawTriangleColour(float x1, float y1, float x2, float y2, float x3, float y3, uint32_t c1, uint32_t c2,
                           uint32_t c3, bool outline)
{
    // A line strip does not close itself, so the outline needs a fourth vertex that repeats the
    // first.
    V24* v = Alloc24(outline ? PR_LINESTRIP : PR_TRIANGLELIST, outline ? 4 : 3);
    if (!v) return;
    v[0] = {x1, y1, Z(), WithDrawAlpha(c1), 0, 0};
    v[1] = {x2, y2, Z(), WithDrawAlpha(c2), 0, 0};
    v[2] = {x3, y3, Z(), WithDrawAlpha(c3), 0, 0};
    if (outline) v[3] = v[0];
}

void GR_DrawRectangle(float x1, float y1, float x2, float y2, bool outline)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    uint32_t c = g_Graphics.draw.colour;
    float X1 = x1 + OffX(), Y1 = y1 + OffY(), X2 = x2 + OffX(), Y2 = y2 + OffY();
    if (outline) {
        V24* v = Alloc24(PR_LINESTRIP, 5);
        if (!v) return;
        v[0] = {X1, Y1, Z(), c, 0, 0};
        v[1] = {X2, Y1, Z(), c, 0, 0};
        v[2] = {X2, Y2, Z(), c, 0, 0};
        v[3] = {X1, Y2, Z(), c, 0, 0};
        v[4] = v[0];
        V24* p = Alloc24(PR_POINTLIST, 4);
        if (!p) return;
        for (int i = 0; i < 4; ++i) p[i] = v[i];
        return;
    }
    V24* v = Alloc24(PR_TRIANGLELIST, 6);
    if (!v) return;
    v[0] = {x1, y1, Z(), c, 0, 0};
    v[1] = {X2, y1, Z(), c, 0, 0};
    v[2] = {X2, Y2, Z(), c, 0, 0};
    v[3] = v[2];
    v[4] = {x1, Y2, Z(), c, 0, 0};
    v[5] = v[0];
}

void GR_DrawRectangleColour(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2, uint32_t c3,
                            uint32_t c4, bool outline)
{
    x2 += OffX();
    y2 += OffY();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Right and bottom edges on a whole coordinate are moved out a little, 10 to 10.01, so they do
    // not lie exactly on it. This has to follow the swaps, which decide which edge is the greater
    // one.
    if (IsWhole(x2)) x2 += 0.01f;
    if (IsWhole(y2)) y2 += 0.01f;
    // One set of five vertices serves both modes. The repeated first corner closes the strip; in
    // the fan it only adds a triangle without area.
    V24* v = Alloc24(outline ? PR_LINESTRIP : PR_TRIANGLEFAN, 5);
    if (!v) return;
    v[0] = {x1, y1, Z(), WithDrawAlpha(c1), 0, 0};
    v[1] = {x2, y1, Z(), WithDrawAlpha(c2), 0, 0};
    v[2] = {x2, y2, Z(), WithDrawAlpha(c3), 0, 0};
    v[3] = {x1, y2, Z(), WithDrawAlpha(c4), 0, 0};
    v[4] = v[0];
}

void GR_SetCirclePrecision(int precision) { FillCircleTables(g_Graphics.draw, precision); }

void GR_DrawCircle(float x, float y, float radius, bool outline)
{
    // The stored colour is already in vertex form, so it goes to EllipseCore as it is, while the
    // variants that take script colours convert theirs first.
    uint32_t c = g_Graphics.draw.colour;
    EllipseCore(x - radius, y - radius, x + radius, y + radius, c, c, outline);
}

void GR_DrawCircleColour(float x, float y, float radius, uint32_t centre, uint32_t edge, bool outline)
{
    EllipseCore(x - radius, y - radius, x + radius, y + radius, WithDrawAlpha(centre), WithDrawAlpha(edge), outline);
}

void GR_DrawEllipse(float x1, float y1, float x2, float y2, bool outline)
{
    EllipseCore(x1, y1, x2, y2, g_Graphics.draw.colour, g_Graphics.draw.colour, outline);
}

void GR_DrawEllipseColour(float x1, float y1, float x2, float y2, uint32_t centre, uint32_t edge, bool outline)
{
    EllipseCore(x1, y1, x2, y2, WithDrawAlpha(centre), WithDrawAlpha(edge), outline);
}

void GR_DrawRoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight, bool outline)
{
    uint32_t c = GR_GetColour() & 0xFFFFFF;
    GR_DrawRoundRectColour(x1, y1, x2, y2, cornerWidth, cornerHeight, c, c, outline);
}

void GR_DrawRoundRectColour(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight,
                            uint32_t centre, uint32_t edge, bool outline)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The whole-number test is made on the caller's coordinates, since RoundRectCore adds the
    // offsets later.
    if (IsWhole(x2)) x2 += 0.01f;
    if (IsWhole(y2)) y2 += 0.01f;
    RoundRectCore(x1, y1, x2, y2, cornerWidth, cornerHeight, WithDrawAlpha(centre), WithDrawAlpha(edge), outline);
}

void GR_DrawArrow(float x1, float y1, float x2, float y2, float headSize)
{
    float dx = x2 - x1, dy = y2 - y1, length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return;
    // The head is no longer than the line itself, so its base does not fall behind the start
    // point.
    float size = std::min(headSize, length);
    GR_DrawLine(x1, y1, x2, y2);
    // (a, b) runs along the line with the head's length; a third of it, turned by a right angle,
    // gives each side of the base. From (0, 0) to (30, 0) with size 12, the base corners are (18,
    // 4) and (18, -4).
    float a = size * dx / length, b = size * dy / length;
    V16* v = Alloc16(PR_TRIANGLELIST, 3);
    if (!v) return;
    uint32_t c = g_Graphics.draw.colour;
    v[0] = {x2 - a - b / 3, y2 - b + a / 3, Z(), c};
    v[1] = {x2, y2, Z(), c};
    v[2] = {x2 - a + b / 3, y2 - b - a / 3, Z(), c};
}

// Two triangles split the rectangle along the diagonal from top right to bottom left and give the
// lit and shaded edges. The face, inset by 2, then covers their middle in the current draw colour.
// Passing up as false only exchanges the two edge colours.
void GR_DrawButton(float x1, float y1, float x2, float y2, bool up)
{
    uint32_t light = up ? 0xFFFFFF : 0x808080, dark = up ? 0x808080 : 0xFFFFFF;
    GR_DrawTriangleColour(x1, y1, x2, y1, x1, y2, light, light, light, false);
    GR_DrawTriangleColour(x1, y2, x2, y1, x2, y2, dark, dark, dark, false);
    GR_DrawRectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2, false);
}

void GR_DrawHealthbar(float x1, float y1, float x2, float y2, float amount, uint32_t back, uint32_t minColour,
                      uint32_t midColour, uint32_t maxColour, int direction, bool showBack, bool showBorder)
{
    if (showBack) {
        GR_DrawRectangleColour(x1, y1, x2, y2, back, back, back, back, false);
        if (showBorder) GR_DrawRectangleColour(x1, y1, x2, y2, 0, 0, 0, 0, true);
    }
    amount = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 100.0f);
    // An empty bar still shows the background drawn above, but no bar and no border of its own.
    if (amount == 0) return;
    float f = amount / 100.0f;
    // The direction chooses the edge that stays fixed: right for 1, top for 2, bottom for 3 and
    // left otherwise. With x from 0 to 200 and amount 25, the default bar covers 0 to 50 and
    // direction 1 covers 150 to 200.
    switch (direction) {
    case 1: x1 = x2 - (x2 - x1) * f; break;
    case 2: y2 = y1 + (y2 - y1) * f; break;
    case 3: y1 = y2 - (y2 - y1) * f; break;
    default: x2 = x1 + (x2 - x1) * f; break;
    }
    // The colour runs through two halves that meet at midColour when amount is 50. An amount of 75
    // blends midColour and maxColour with a fraction of 0.5.
    uint32_t c = amount <= 50 ? Colour_Lerp(minColour, midColour, amount / 50.0)
                              : Colour_Lerp(midColour, maxColour, (amount - 50.0) / 50.0);
    GR_DrawRectangleColour(x1, y1, x2, y2, c, c, c, c, false);
    if (showBorder) GR_DrawRectangleColour(x1, y1, x2, y2, 0, 0, 0, 0, true);
}

void GR_PrimitiveBegin(int type, int64_t texture)
{
    UserPrimitive& p = g_Graphics.primitive;
    // The state is reset before the texture is examined, so a rejected texture leaves an empty,
    // untextured primitive and nothing from the previous one.
    p.type = type;
    p.count = 0;
    p.textureId = -1;
    p.entry = nullptr;
    p.pageWidth = p.pageHeight = 1;
    // The range is checked before the cast, so a large handle cannot be cut down to a small number
    // that happens to be a texture id.
    if (texture >= 0 && texture <= INT32_MAX && Texture_Exists(int(texture))) {
        p.textureId = int(texture);
        return;
    }
    if (texture == -1) return;
    const TexturePageEntry* entry = texture >= 16385 ? TexturePage_FromHandle(texture) : nullptr;
    const Texture* page = entry ? Texture_Get(entry->texture) : nullptr;
    if (!page) {
        // Left untextured: it would draw with the white texture.
        Error_ReportRuntime("Illegal texture supplied.", true);
        return;
    }
    p.textureId = entry->texture;
    // The entry is kept by pointer and read again for each textured vertex, so it has to stay
    // alive while vertices are being added.
    p.entry = entry;
    // The page stores reciprocals of its size; they are inverted once here, and AddVertex divides
    // by the result.
    p.pageWidth = 1.0f / page->oneOverWidth;
    p.pageHeight = 1.0f / page->oneOverHeight;
}

void GR_PrimitiveVertex(float x, float y) { AddVertex(x, y, g_Graphics.draw.colour, 0, 0, false); }

// The alpha comes from the argument, not from the draw alpha.
void GR_PrimitiveVertexColour(float x, float y, uint32_t colour, float alpha)
{
    AddVertex(x, y, Colour_MakeARGB(colour, Colour_AlphaToByte(alpha)), 0, 0, false);
}

void GR_PrimitiveVertexTexture(float x, float y, float u, float v) { AddVertex(x, y, g_Graphics.draw.colour, u, v, true); }

void GR_PrimitiveVertexTextureColour(float x, float y, float u, float v, uint32_t colour, float alpha)
{
    AddVertex(x, y, Colour_MakeARGB(colour, Colour_AlphaToByte(alpha)), u, v, true);
}

// Hands the collected vertices to the batch in one block. They are not cleared afterwards; the
// next GR_PrimitiveBegin resets the count.
void GR_PrimitiveEnd()
{
    const UserPrimitive& p = g_Graphics.primitive;
    DeviceTexture* texture = p.textureId == -1 ? White() : Texture_GetDeviceTexture(p.textureId);
    int n = p.count, primitives = 0;
    // The count of whole primitives serves only to find out whether there is anything to draw: 5
    // vertices make 3 triangles as a strip but 1 as a list, and 2 vertices make none.
    switch (p.type) {
    case PR_POINTLIST: primitives = n; break;
    case PR_LINELIST: primitives = n / 2; break;
    case PR_LINESTRIP: primitives = n - 1; break;
    case PR_TRIANGLELIST: primitives = n / 3; break;
    case PR_TRIANGLESTRIP:
    case PR_TRIANGLEFAN: primitives = n - 2; break;
    default: return;
    }
    if (primitives < 1) return;
    auto* v = static_cast<V24*>(GR_AllocVerts(p.type, texture, 24, n));
    if (!v) return;
    std::copy(p.vertices, p.vertices + n, v);
}
