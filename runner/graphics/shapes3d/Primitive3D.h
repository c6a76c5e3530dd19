// The 3D primitive builder: one primitive of up to 1000 vertices, collected vertex by vertex and sent to the
// vertex batch as 36-byte vertices (or to the active graphics recorder), split where it fills up, and the
// ready-made shapes built on it. Colours of the setters are script colours 0x00BBGGRR.
#pragma once
#include <cstdint>

struct DeviceTexture;
struct TexturePageEntry;
struct GraphicsRecorder;

struct Vertex3D {
    float    x, y, z;
    float    nx, ny, nz;
    uint32_t colour;  // 0xAARRGGBB; bit 0 set for an own colour, clear for the draw colour
    float    u, v;
};
static_assert(sizeof(Vertex3D) == 36);

enum : int { Primitive3D_MaxVertices = 1000 };

struct Primitive3DState {
    int               type = 0;
    int               count = 0;
    int               capacity = Primitive3D_MaxVertices;
    int               texture = -1;
    TexturePageEntry* entry = nullptr;
    float             pageWidth = 1.0f, pageHeight = 1.0f;
    Vertex3D          vertices[Primitive3D_MaxVertices];
    GraphicsRecorder* recorder = nullptr;  // finished primitives go here instead of the batch while set
};

// The texture argument: a texture id, -1 for none, or a texture-page entry handle. Fills the id (-1 when it
// names nothing) and the entry.
void GR_ResolveTextureArgument(int64_t argument, int* texture, TexturePageEntry** entry);

void GR_PrimitiveBegin3D(int type, int64_t texture);
void GR_PrimitiveEnd3D();
void GR_Primitive3DSplit();
void GR_Vertex3D(float x, float y, float z);
void GR_Vertex3DColour(float x, float y, float z, uint32_t colour, float alpha);
void GR_Vertex3DTexture(float x, float y, float z, float u, float v);
void GR_Vertex3DTextureColour(float x, float y, float z, float u, float v, uint32_t colour, float alpha);
void GR_Vertex3DNormal(float x, float y, float z, float nx, float ny, float nz);
void GR_Vertex3DNormalColour(float x, float y, float z, float nx, float ny, float nz, uint32_t colour, float alpha);
void GR_Vertex3DNormalTexture(float x, float y, float z, float nx, float ny, float nz, float u, float v);
void GR_Vertex3DNormalTextureColour(float x, float y, float z, float nx, float ny, float nz, float u, float v,
                                    uint32_t colour, float alpha);
// The device colour of a vertex with its own colour: alpha byte, red, green, blue, with bit 0 set.
uint32_t GR_Vertex3DOwnColour(uint32_t colour, float alpha);

void GR_DrawBlock(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                  float vrepeat);
void GR_DrawCylinder(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                     float vrepeat, bool closed, int steps);
void GR_DrawCone(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                 float vrepeat, bool closed, int steps);
void GR_DrawEllipsoid(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                      float vrepeat, int steps);
void GR_DrawWall(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                 float vrepeat);
void GR_DrawFloor(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                  float vrepeat);

// `g_Primitive3D`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
