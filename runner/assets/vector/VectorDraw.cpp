// Drawing vector frames: each display item's meshes as triangle lists in the vertex batch, clipping items
// drawn into the stencil, anti-aliasing fringes, and tiling.
#include "runner/assets/Sprite.h"
#include "runner/assets/vector/VectorData.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Passed as raw numbers to the render states. The value 8 appears twice because comparison
// functions and stencil operations are numbered separately: always in one, decrement in the other.
enum : int { kCompareEqual = 3, kCompareAlways = 8, kStencilKeep = 1, kStencilIncrement = 7, kStencilDecrement = 8 };
// As many vertices as a 16-bit index can address.
constexpr int kMaxVertices = 65536;

// Vertex for untextured parts. Its size must stay 16 bytes, the stride given to GR_AllocVerts, so
// a new field needs a new stride and format.
struct Vertex16 {
    float x, y, z;
    uint32_t colour;
};

struct Point {
    float x, y;
};

// Points are row vectors with the translation in elements 12 and 13, so in a product of two
// matrices the left one applies first.
Point Apply(const float* m, float x, float y) { return {x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]}; }
// Leaves the translation out, as an offset between two points must turn and scale but not move.
Point ApplyLinear(const float* m, float x, float y) { return {x * m[0] + y * m[4], x * m[1] + y * m[5]}; }

// A style colour through the draw colour and the item's colour transform.
uint32_t Terms(uint32_t argb, const int32_t* draw, const VectorItem& item)
{
    // Channels in the order red, green, blue, alpha.
    int32_t in[4] = {int32_t((argb >> 16) & 0xFF), int32_t((argb >> 8) & 0xFF), int32_t(argb & 0xFF), int32_t(argb >> 24)};
    // Each channel is scaled by the draw colour, then by the item's 8.8 multiplier, then shifted
    // by its add term and clamped. With 200 in, draw 255, multiply 128 and add 10: 200 * 255 / 256
    // = 199, 199 * 128 / 256 = 99, plus 10 is 109. Dividing by 256 makes 255 times 255 come out as
    // 254. The 64-bit step keeps a large multiplier from overflowing.
    int32_t out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = int32_t(std::clamp(int64_t(in[c] * draw[c] / 256) * item.multiply[c] / 256 + item.add[c], int64_t(0),
                                    int64_t(255)));
    return uint32_t(out[3]) << 24 | uint32_t(out[0]) << 16 | uint32_t(out[1]) << 8 | uint32_t(out[2]);
}

// What one mesh part draws with.
struct PartStyle {
    DeviceTexture* texture = nullptr;
    // Picks the vertex layout: BatchVertex with texture coordinates when true, Vertex16 and no
    // texture when false, whatever texture holds.
    bool textured = false;
    // Borrowed from the fill, which must outlive the draw. When null, every vertex gets texture
    // coordinates 0, 0.
    const float* uvMatrix = nullptr;   // block units to texture space before the scale and offset
    float uScale = 1, vScale = 1, offset = 0;
    // The fringe colour goes on the outer edge of the anti-aliasing quads, colour on everything
    // else.
    uint32_t colour = 0, fringe = 0;
};

// Sends triangles (and fringe quads) of one mesh part to the batch.
void DrawPart(const std::vector<float>& verts, const std::vector<uint16_t>& tris, const std::vector<uint16_t>& edges,
              const std::vector<float>& offsets, const float* m, float fringeScale, bool antiAlias, const PartStyle& s)
{
    // Vertices are x, y pairs, so an odd trailing float is dropped.
    size_t count = std::min(verts.size() / 2, size_t(kMaxVertices));
    if (count == 0 || tris.empty()) return;
    std::vector<Point> at(count), outer;
    for (size_t i = 0; i < count; ++i) at[i] = Apply(m, verts[i * 2], verts[i * 2 + 1]);
    // Every vertex needs its own offset; with too few, the part is drawn without fringes instead
    // of reading past the array.
    bool fringes = antiAlias && !edges.empty() && offsets.size() / 2 >= count;
    if (fringes) {
        outer.resize(count);
        for (size_t i = 0; i < count; ++i) {
            // The offset follows the shape's rotation and scale, then fringeScale sets how far the
            // outer edge sits from the inner one.
            Point d = ApplyLinear(m, offsets[i * 2], offsets[i * 2 + 1]);
            outer[i] = {at[i].x + d.x * fringeScale, at[i].y + d.y * fringeScale};
        }
    }
    float z = g_Graphics.view.depth;
    auto emit = [&](const std::vector<std::pair<uint16_t, bool>>& list) {
        // Sends at most 30000 vertices at a time, a multiple of three, so no triangle is split
        // between allocations: 75000 go as 30000, 30000 and 15000.
        for (size_t start = 0; start < list.size(); start += 3 * 10000) {
            int n = int(std::min<size_t>(list.size() - start, 3 * 10000));
            if (s.textured) {
                auto* v = static_cast<BatchVertex*>(GR_AllocVerts(PR_TRIANGLELIST, s.texture, 24, n));
                // A failed allocation abandons the rest of this part; chunks already written stay
                // in the batch.
                if (!v) return;
                for (int k = 0; k < n; ++k) {
                    auto [index, isOuter] = list[start + size_t(k)];
                    Point p = isOuter ? outer[index] : at[index];
                    float u = 0, w = 0;
                    if (s.uvMatrix) {
                        // Texture coordinates come from the untransformed mesh position, so the
                        // fill stays fixed to the shape however it is placed. An outer fringe
                        // vertex reuses the coordinates of its inner one.
                        Point t = Apply(s.uvMatrix, verts[size_t(index) * 2], verts[size_t(index) * 2 + 1]);
                        u = t.x * s.uScale + s.offset;
                        w = t.y * s.vScale + s.offset;
                    }
                    v[k] = {p.x, p.y, z, isOuter ? s.fringe : s.colour, u, w};
                }
            } else {
                auto* v = static_cast<Vertex16*>(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 16, n));
                if (!v) return;
                for (int k = 0; k < n; ++k) {
                    auto [index, isOuter] = list[start + size_t(k)];
                    Point p = isOuter ? outer[index] : at[index];
                    v[k] = {p.x, p.y, z, isOuter ? s.fringe : s.colour};
                }
            }
        }
    };
    std::vector<std::pair<uint16_t, bool>> list;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // A triangle with an index outside the vertices is skipped whole, because emit reads the
        // point arrays without checking.
        if (tris[i] >= count || tris[i + 1] >= count || tris[i + 2] >= count) continue;
        for (int k = 0; k < 3; ++k) list.push_back({tris[i + size_t(k)], false});
    }
    if (fringes)
        for (size_t i = 0; i + 1 < edges.size(); i += 2) {
            uint16_t a = edges[i], b = edges[i + 1];
            if (a >= count || b >= count) continue;
            // Two triangles form a quad from inner edge a-b to outer edge b-a. The inner corners
            // take the full colour and the outer ones the fringe colour, so the edge blends from
            // one to the other.
            list.insert(list.end(), {{a, false}, {b, false}, {b, true}, {b, true}, {a, true}, {a, false}});
        }
    emit(list);
}

// Pixels per room unit along x and y through the current transforms.
float FringeScale()
{
    const GraphicsDevice& d = g_GraphicsDevice;
    // Elements 0 and 1 show where one unit along x lands in clip space, and 4 and 5 the same for
    // y; half the viewport size turns that into pixels. A 640-unit view across 1280 pixels has
    // m[0] = 2 / 640, times 640 gives 2 pixels per unit.
    const float* m = d.worldViewProjection;
    float halfW = float(std::max(1, d.viewportWidth)) * 0.5f, halfH = float(std::max(1, d.viewportHeight)) * 0.5f;
    float sx = std::hypot(m[0] * halfW, m[1] * halfH), sy = std::hypot(m[4] * halfW, m[5] * halfH);
    float size = std::max(sx, sy);
    float level = std::clamp(g_Graphics.vectorSpriteAA.level, 0.0f, 1.0f);
    // Uses the larger of the two scales. At level 1, 2 pixels per unit gives 1 and 4 gives 0.5, so
    // fringes keep about the same width on screen as the view zooms. A zero size returns the level
    // itself and avoids the division.
    return size == 0 ? level : level / (size * 0.5f);
}

// Sets the test only; whether stencilling is on is left to the caller.
void SetStencil(int func, int pass, int reference)
{
    g_States.SetRenderState(GPURS_StencilFunc, func);
    g_States.SetRenderState(GPURS_StencilPass, pass);
    g_States.SetRenderState(GPURS_StencilRef, reference);
}

} // namespace

// Draws one display item, not a whole frame: every mesh of its shape, placed by the item's matrix
// and then by the sprite transform. It changes the sampler addressing without restoring it;
// DrawVector does that.
void CSprite::DrawVectorFrame(const VectorItem& item, const float* transform, const int32_t* colour,
                              const int32_t* fringeColour, bool antiAlias)
{
    if (item.flag == 0 || !vector || item.object < 0 || size_t(item.object) >= vector->objects.size()) return;
    const VectorObject& object = vector->objects[size_t(item.object)];
    // Bitmap objects are not drawn by themselves; they appear as the texture of a shape's bitmap
    // fill.
    if (object.kind != VectorObject_Shape) return;
    float m[16];
    // The item's matrix is on the left, so it applies before the sprite transform.
    Matrix_Multiply(m, item.matrix, transform);
    float fringeScale = antiAlias ? FringeScale() : 0.0f;
    // While a shader is active, plain colours go through the white texture and the textured
    // layout, so a shader that samples the texture reads white and the vertex colour passes
    // unchanged.
    bool shaderWhite = g_ShaderState.active && g_GraphicsDevice.whiteTexture;
    for (const VectorSubshape& sub : object.subshapes)
        for (const VectorMesh& mesh : sub.meshes) {
            if (mesh.fill >= 0 && size_t(mesh.fill) < sub.fills.size() && !mesh.fillTriangles.empty()) {
                const VectorFill& fill = sub.fills[size_t(mesh.fill)];
                PartStyle s;
                bool clamp = false, draw = true;
                // White lets gradient and bitmap fills show their own texture colours, tinted only
                // by the draw colour and the item's colour transform.
                uint32_t base = 0xFFFFFFFFu;
                if (fill.kind == VectorFill_Solid) {
                    base = fill.colour;
                    s.textured = shaderWhite;
                    s.texture = g_GraphicsDevice.whiteTexture;
                } else if (fill.kind == VectorFill_Gradient) {
                    s.textured = true;
                    s.texture = fill.texture;
                    s.uvMatrix = fill.matrix;
                    // Gradient space runs from -16384 to 16384: -16384 / 32768 + 0.5 is 0 and
                    // 16384 / 32768 + 0.5 is 1. Positions beyond that clamp to the end colours.
                    s.uScale = s.vScale = 1.0f / 32768.0f;
                    s.offset = 0.5f;
                    clamp = true;
                    draw = fill.texture != nullptr;
                } else if (fill.kind == VectorFill_Bitmap) {
                    const VectorObject* bitmap = fill.bitmapIndex >= 0 && size_t(fill.bitmapIndex) < vector->objects.size()
                                                     ? &vector->objects[size_t(fill.bitmapIndex)] : nullptr;
                    // Requiring positive sizes also protects the divisions below.
                    draw = bitmap && bitmap->kind == VectorObject_Bitmap && bitmap->texture && bitmap->width > 0 &&
                           bitmap->height > 0;
                    if (draw) {
                        s.textured = true;
                        s.texture = bitmap->texture;
                        s.uvMatrix = fill.matrix;
                        // The fill matrix yields bitmap pixels, so dividing by the size gives
                        // texture coordinates: pixel 32 of 64 is 0.5.
                        s.uScale = 1.0f / float(bitmap->width);
                        s.vScale = 1.0f / float(bitmap->height);
                    }
                    // Flags 0 and 2 repeat the bitmap; other values clamp it at its edges.
                    clamp = fill.flags != 0 && fill.flags != 2;
                } else {
                    draw = false;
                }
                if (draw) {
                    g_States.SetSamplerState(0, GPUSamp_AddressU, clamp ? 1 : 0);
                    g_States.SetSamplerState(0, GPUSamp_AddressV, clamp ? 1 : 0);
                    s.colour = Terms(base, colour, item);
                    // DrawVector passes a fringe alpha of 0, so the edge normally fades out,
                    // though a positive alpha add in the item can still raise it.
                    s.fringe = Terms(base, fringeColour, item);
                    DrawPart(mesh.fillVertices, mesh.fillTriangles, mesh.fillEdges, mesh.fillOffsets, m, fringeScale,
                             antiAlias, s);
                }
            }
            // Lines come after the fill of the same mesh, so the outline lies on top.
            if (mesh.line >= 0 && size_t(mesh.line) < sub.lines.size() && !mesh.lineTriangles.empty()) {
                PartStyle s;
                s.textured = shaderWhite;
                s.texture = g_GraphicsDevice.whiteTexture;
                s.colour = Terms(sub.lines[size_t(mesh.line)], colour, item);
                s.fringe = Terms(sub.lines[size_t(mesh.line)], fringeColour, item);
                g_States.SetSamplerState(0, GPUSamp_AddressU, 0);
                g_States.SetSamplerState(0, GPUSamp_AddressV, 0);
                DrawPart(mesh.lineVertices, mesh.lineTriangles, mesh.lineEdges, mesh.lineOffsets, m, fringeScale,
                         antiAlias, s);
            }
        }
}

void CSprite::DrawVector(int32_t frame, float xo, float yo, float x, float y, float xscale, float yscale, float angle,
                         uint32_t colour, float alpha)
{
    if (!vector || !vector->hasTimeline || vector->objects.empty() || vector->timeline.frameCount <= 0) return;
    const VectorTimeline& t = vector->timeline;
    // Later code uses these by position: 0 and 1 are the samplers, 2 to 5 the stencil states, 6
    // colour writes and 7 depth writes. Keep the order when adding one.
    const int saved[] = {g_States.GetSamplerState(0, GPUSamp_AddressU), g_States.GetSamplerState(0, GPUSamp_AddressV),
                         g_States.GetRenderState(GPURS_StencilRef), g_States.GetRenderState(GPURS_StencilEnable),
                         g_States.GetRenderState(GPURS_StencilFunc), g_States.GetRenderState(GPURS_StencilPass),
                         g_States.GetRenderState(GPURS_ColorWriteEnable), g_States.GetRenderState(GPURS_ZWriteEnable)};
    // Wraps in both directions. The remainder keeps the sign of the frame, so with 10 frames, -1
    // stays -1 and becomes 9 after the addition.
    int32_t f = frame % t.frameCount;
    if (f < 0) f += t.frameCount;
    uint32_t argb = GR_ColourWithAlpha(colour, alpha);
    const int32_t draw[4] = {int32_t((argb >> 16) & 0xFF), int32_t((argb >> 8) & 0xFF), int32_t(argb & 0xFF),
                             int32_t(argb >> 24)};
    const int32_t fringe[4] = {draw[0], draw[1], draw[2], 0};
    float a[16], b[16], m[16], step[16];
    // The origin is in pixels and the meshes in twentieths, hence 20 here and 0.05 below. The
    // steps apply in order: move the origin to zero, scale, rotate, move to x, y. A mesh x of 400
    // with origin 10 and scale 2 gives (400 - 200) * 0.05 * 2 = 20 before rotation.
    Matrix_BuildTranslation(a, -xo * 20.0f, -yo * 20.0f, 0);
    Matrix_BuildScaling(b, 0.05f * xscale, 0.05f * yscale, 1);
    Matrix_Multiply(m, a, b);
    Matrix_BuildRotationZ(step, angle);
    Matrix_Multiply(a, m, step);
    Matrix_BuildTranslation(step, x, y, 0);
    Matrix_Multiply(m, a, step);

    // Clips currently open, innermost last. The number open is also the stencil value a pixel must
    // have to lie inside all of them.
    std::vector<const VectorItem*> clips;
    // Draws a clip shape into the stencil only, with colour and depth writes off, then makes later
    // items pass only where the stencil equals the number of open clips. Callers must update clips
    // first, since that count is read here: with two nested clips, only pixels raised twice hold 2
    // and are drawn.
    auto drawClip = [&](const VectorItem& clip, int pass) {
        g_States.SetRenderState(GPURS_StencilEnable, 1);
        g_States.SetRenderState(GPURS_StencilFunc, kCompareAlways);
        g_States.SetRenderState(GPURS_StencilPass, pass);
        g_States.SetRenderState(GPURS_ColorWriteEnable, 0);
        g_States.SetRenderState(GPURS_ZWriteEnable, 0);
        // No fringes here, as they would widen the clipped area beyond the shape.
        DrawVectorFrame(clip, m, draw, fringe, false);
        g_States.SetRenderState(GPURS_ColorWriteEnable, saved[6]);
        g_States.SetRenderState(GPURS_ZWriteEnable, saved[7]);
        SetStencil(kCompareEqual, kStencilKeep, int(clips.size()));
        // With no clip left, items draw without a stencil test.
        if (clips.empty()) g_States.SetRenderState(GPURS_StencilEnable, 0);
    };
    auto removeClip = [&]() {
        const VectorItem* clip = clips.back();
        // Popped before drawing, so the reference set afterwards is the count of the remaining
        // clips. Redrawing the same shape with decrement undoes what it added.
        clips.pop_back();
        drawClip(*clip, kStencilDecrement);
    };
    bool antiAlias = g_Graphics.vectorSpriteAA.enabled;
    // Relies on items being in rising depth order. A clip covers items up to and including its
    // clipDepth: with 5, an item at depth 5 is clipped and one at depth 6 closes it first. Only
    // the innermost clip is tested, so an inner clip must not outlast the one around it.
    for (const VectorItem& item : t.frames[size_t(f)].items) {
        while (!clips.empty() && clips.back()->clipDepth < item.depth) removeClip();
        if (item.clipDepth > 0) {
            clips.push_back(&item);
            drawClip(item, kStencilIncrement);
        } else {
            DrawVectorFrame(item, m, draw, fringe, antiAlias);
        }
    }
    while (!clips.empty()) removeClip();
    // Clips still open after the last item have been undone by now, so their stencil counts do not
    // leak into later drawing. Colour and depth writes need no restoring here, because drawClip
    // puts them back each time.
    g_States.SetSamplerState(0, GPUSamp_AddressU, saved[0]);
    g_States.SetSamplerState(0, GPUSamp_AddressV, saved[1]);
    g_States.SetRenderState(GPURS_StencilRef, saved[2]);
    g_States.SetRenderState(GPURS_StencilEnable, saved[3]);
    g_States.SetRenderState(GPURS_StencilFunc, saved[4]);
    g_States.SetRenderState(GPURS_StencilPass, saved[5]);
}

void CSprite::DrawVectorTiled(int32_t frame, float x, float y, float xscale, float yscale, bool tileAcross, bool tileDown,
                              float areaLeft, float areaTop, float areaWidth, float areaHeight, uint32_t colour,
                              float alpha)
{
    SpriteShape& shape = Shape();
    // A zero scale would give tiles of no size, so nothing is drawn.
    if (xscale == 0 || yscale == 0) return;
    float tw = std::fabs(xscale) * float(shape.width), th = std::fabs(yscale) * float(shape.height);
    // Distance from a tile's left edge to its origin. A mirrored tile swaps sides: origin 10,
    // width 64 and xscale -1 give -10 + 64 = 54.
    float ox = float(shape.xOrigin) * xscale + (xscale < 0 ? tw : 0);
    float oy = float(shape.yOrigin) * yscale + (yscale < 0 ? th : 0);
    float ax = tileAcross ? areaLeft : 0, ay = tileDown ? areaTop : 0;
    // Brings a value into 0 up to size, negatives included: -10 with size 64 gives 54. Flooring
    // does this where a plain remainder would keep the sign.
    auto wrap = [](float v, float size) { return size <= 0 ? v : (v / size - std::floor(v / size)) * size; };
    float fx = wrap(x - ax - ox, tw), fy = wrap(y - ay - oy, th);
    // Steps back one tile so that the first starts at or before the area's edge: a phase of 54
    // with 64-wide tiles becomes -10, leaving no gap at the start.
    if (fx > 0) fx -= tw;
    if (fy > 0) fy -= th;
    // Counts of an area far larger than the tile stop at 4096 a side.
    auto count = [](bool tiled, float area, float tile) {
        if (!tiled || !(tile > 0)) return 1;
        // One extra tile makes up for the first starting before the edge. An area of 200 with
        // 64-wide tiles gives 4 + 1 = 5; four starting at -63 would end at 193, short of the far
        // side.
        double n = std::ceil(double(area) / double(tile)) + 1;
        // The limits apply before the conversion to int, which is undefined for values out of
        // range or not a number. A negative or NaN count draws no tiles.
        return n >= 4096 ? 4096 : n < 0 || std::isnan(n) ? 0 : int(n);
    };
    int columns = count(tileAcross, areaWidth, tw), rows = count(tileDown, areaHeight, th);
    // Every tile is a full DrawVector call that saves and restores state itself. Adding ox and oy
    // turns the tile's corner into the origin position DrawVector expects.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            DrawVector(frame, float(shape.xOrigin), float(shape.yOrigin), ox + ax + fx + float(j) * tw,
                       oy + ay + fy + float(i) * th, xscale, yscale, 0, colour, alpha);
}
