// The 2D primitives' vertex layouts and the user primitive being collected vertex by vertex.
#pragma once
#include <cstdint>

struct TexturePageEntry;

enum : int { GR_PrimitiveMaxVertices = 1001 };

// Position and colour (16 bytes), and with texture coordinates (24 bytes), as the batch takes them.
struct PrimitiveVertexXYZC {
    float    x, y, z;
    uint32_t colour;
};
struct PrimitiveVertex {
    float    x, y, z;
    uint32_t colour;
    float    u, v;
};

struct UserPrimitive {
    int                 type = 0;
    int                 count = 0;
    int                 textureId = -1;
    const TexturePageEntry* entry = nullptr;
    float               pageWidth = 1, pageHeight = 1;
    PrimitiveVertex     vertices[GR_PrimitiveMaxVertices];
};
