// The 3D primitive builder: begin, the eight vertex setters, splitting a full primitive and ending it.
#include "runner/graphics/shapes3d/Primitive3D.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/model/GraphicsRecorder.h"
#include "runner/graphics/texture/TexturePage.h"

#include <cstring>

namespace {

// Collects the vertices of one primitive in the shared g_Primitive3D and sends them on when the
// primitive ends or its array is full. Begin fixes type, capacity and texture; the setters run
// through Add, those with texture coordinates through AddMapped first; split and end both hand the
// array to Send, which feeds the recorder if one is set and the vertex batch otherwise. A
// primitive has to be ended before the next begin, which drops whatever is still collected.
uint32_t DrawColour() { return g_Graphics.draw.colour & ~1u; }

// Texture coordinates on the page of the remembered entry, or unchanged without one.
void Map(float u, float v, float* outU, float* outV)
{
    // Scales 0..1 onto the entry's rectangle, then divides by the page size: with targetWidth 64,
    // sourceX 128 and a page 256 wide, u 0.5 gives (32 + 128) / 256 = 0.625.
    const Primitive3DState& p = g_Primitive3D;
    if (!p.entry) {
        *outU = u, *outV = v;
        return;
    }
    *outU = float(double(p.entry->targetWidth) * double(u) + double(p.entry->sourceX)) / p.pageWidth;
    *outV = float(double(p.entry->targetHeight) * double(v) + double(p.entry->sourceY)) / p.pageHeight;
}

void Send(int type, int count, const Vertex3D* vertices)
{
    if (type < PR_POINTLIST || type > PR_TRIANGLEFAN || count <= 0) return;
    if (g_Primitive3D.recorder) {
        GraphicsRecorder_AddPrimitive(g_Primitive3D.recorder, type, count, vertices);
        return;
    }
    // The 36 has to equal sizeof(Vertex3D), which the header asserts, because the copy below fills
    // the room by that size.
    void* room = GR_AllocVerts(type, Texture_GetDeviceTexture(g_Primitive3D.texture), 36, count);
    if (room) std::memcpy(room, vertices, size_t(count) * sizeof(Vertex3D));
}

void Add(float x, float y, float z, float nx, float ny, float nz, uint32_t colour, float u, float v)
{
    Primitive3DState& p = g_Primitive3D;
    if (p.count >= p.capacity) GR_Primitive3DSplit();
    // A split leaves at most three vertices, so there is room again; this test keeps the write
    // inside the array whatever the capacity.
    if (p.count >= p.capacity) return;
    p.vertices[p.count++] = Vertex3D{x, y, z, nx, ny, nz, colour, u, v};
}

void AddMapped(float x, float y, float z, float nx, float ny, float nz, uint32_t colour, float u, float v)
{
    float mu, mv;
    Map(u, v, &mu, &mv);
    Add(x, y, z, nx, ny, nz, colour, mu, mv);
}

} // namespace

void GR_ResolveTextureArgument(int64_t argument, int* texture, TexturePageEntry** entry)
{
    *texture = -1;
    *entry = nullptr;
    if (argument == -1) return;
    // The range is tested before narrowing to int, so a large handle cannot be cut down to a
    // number that happens to be a texture id.
    if (argument >= 0 && argument <= INT32_MAX && Texture_Exists(int(argument))) {
        *texture = int(argument);
        return;
    }
    if (TexturePageEntry* e = TexturePage_FromHandle(argument)) {
        *entry = e;
        *texture = e->texture;
    }
}

uint32_t GR_Vertex3DOwnColour(uint32_t colour, float alpha)
{
    uint32_t c = colour | 1u;
    // The fraction is cut off, not rounded: alpha 0.5 gives 127.
    uint32_t a = alpha > 1.0f ? 255u : alpha < 0.0f ? 0u : uint32_t(alpha * 255.0f);
    if (a > 255) a = 255;
    return (a << 24) | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

void GR_PrimitiveBegin3D(int type, int64_t texture)
{
    Primitive3DState& p = g_Primitive3D;
    p.type = type;
    p.count = 0;
    // 999 is 333 whole triangles; a split at 1000 would part the first vertex of a triangle from
    // its other two.
    p.capacity = type == PR_TRIANGLELIST ? Primitive3D_MaxVertices - 1 : Primitive3D_MaxVertices;
    GR_ResolveTextureArgument(texture, &p.texture, &p.entry);
    // Map divides by these, so they stay at 1 when the page has no usable size.
    p.pageWidth = p.pageHeight = 1.0f;
    if (p.entry) {
        if (const Texture* t = Texture_Get(p.texture)) {
            p.pageWidth = t->width > 0 ? float(t->width) : 1.0f;
            p.pageHeight = t->height > 0 ? float(t->height) : 1.0f;
        }
    }
}

void GR_PrimitiveEnd3D()
{
    Primitive3DState& p = g_Primitive3D;
    Send(p.type, p.count, p.vertices);
    p.count = 0;
}

void GR_Primitive3DSplit()
{
    Primitive3DState& p = g_Primitive3D;
    int n = p.count;
    Send(p.type, n, p.vertices);
    // The vertices to carry over are gathered here first, since they are written back to the front
    // of the array they come from.
    Vertex3D keep[3];
    int kept = 0;
    switch (p.type) {
    case PR_LINESTRIP:
        if (n >= 1) keep[kept++] = p.vertices[n - 1];
        break;
    case PR_TRIANGLESTRIP:
        // Winding alternates along a strip. After 1000 vertices the next triangle is number 998,
        // an even one, and it restarts as number 0, also even, so two vertices are enough.
        if (n >= 2 && n % 2 == 0) {
            keep[kept++] = p.vertices[n - 2];
            keep[kept++] = p.vertices[n - 1];
        } else if (n >= 2) {
            // Repeating the second-last vertex keeps the winding of the triangles that follow.
            keep[kept++] = p.vertices[n - 2];
            keep[kept++] = p.vertices[n - 2];
            keep[kept++] = p.vertices[n - 1];
        }
        break;
    case PR_TRIANGLEFAN:
        // Every triangle of a fan uses the first vertex, so it is carried over together with the
        // last rim vertex.
        if (n >= 2) {
            keep[kept++] = p.vertices[0];
            keep[kept++] = p.vertices[n - 1];
        }
        break;
    default: break;
    }
    for (int i = 0; i < kept; ++i) p.vertices[i] = keep[i];
    p.count = kept;
}

// Setters without texture coordinates pass 0, 0 straight to Add, so a texture-page entry does not
// shift them.
void GR_Vertex3D(float x, float y, float z) { Add(x, y, z, 0, 0, 0, DrawColour(), 0, 0); }

void GR_Vertex3DColour(float x, float y, float z, uint32_t colour, float alpha)
{
    Add(x, y, z, 0, 0, 0, GR_Vertex3DOwnColour(colour, alpha), 0, 0);
}

void GR_Vertex3DTexture(float x, float y, float z, float u, float v)
{
    AddMapped(x, y, z, 0, 0, 0, DrawColour(), u, v);
}

void GR_Vertex3DTextureColour(float x, float y, float z, float u, float v, uint32_t colour, float alpha)
{
    AddMapped(x, y, z, 0, 0, 0, GR_Vertex3DOwnColour(colour, alpha), u, v);
}

void GR_Vertex3DNormal(float x, float y, float z, float nx, float ny, float nz)
{
    Add(x, y, z, nx, ny, nz, DrawColour(), 0, 0);
}

void GR_Vertex3DNormalColour(float x, float y, float z, float nx, float ny, float nz, uint32_t colour, float alpha)
{
    Add(x, y, z, nx, ny, nz, GR_Vertex3DOwnColour(colour, alpha), 0, 0);
}

void GR_Vertex3DNormalTexture(float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    AddMapped(x, y, z, nx, ny, nz, DrawColour(), u, v);
}

void GR_Vertex3DNormalTextureColour(float x, float y, float z, float nx, float ny, float nz, float u, float v,
                                    uint32_t colour, float alpha)
{
    AddMapped(x, y, z, nx, ny, nz, GR_Vertex3DOwnColour(colour, alpha), u, v);
}
