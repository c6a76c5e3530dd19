// Vertex batching: drawing code asks for room for N vertices of one primitive type, texture and format;
// runs that match are appended to one batch and drawn with a single call when something breaks the run.
#pragma once
#include <cstdint>

struct DeviceTexture;
struct VertexBufferD3D;

// A vertex of the 24-byte textured format: position, colour 0xAARRGGBB, texture u, v.
struct BatchVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(BatchVertex) == 24);

// The same without z, for quads at depth 0: the device's position then has z 0, as a stored 0 gives it. Its
// format argument is its layout code, BatchVertexXY_Format.
struct BatchVertexXY {
    float x, y;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(BatchVertexXY) == 20);
constexpr int BatchVertexXY_Format = 0x4000 | 0x040 | 0x100;  // DevFVF_XY | DevFVF_Diffuse | DevFVF_Tex1

// Primitive types: 1 point list, 2 line list, 3 line strip, 4 triangle list, 5 triangle strip, 6 fan; and the
// batch's own 7, a quad list (four corners a quad, drawn as the triangles (0, 1, 2) and (2, 3, 0)), which only
// GR_AllocQuads makes.
enum : int { PR_POINTLIST = 1, PR_LINELIST, PR_LINESTRIP, PR_TRIANGLELIST, PR_TRIANGLESTRIP, PR_TRIANGLEFAN,
             PR_QUADLIST };

struct BatchStats {
    int drawCalls = 0;        // since the counter was last cleared
    int trianglesThisFrame = 0;
    int largestBatch = 0;     // vertices
};

struct BatchState {
    int              type = -1;
    DeviceTexture*   texture = nullptr;
    int              format = 0;
    int              vertexSize = 0;
    uint32_t         fvf = 0;
    bool             cannotContinue = true;
    VertexBufferD3D* record = nullptr;
    uint8_t*         data = nullptr;
    // method 2
    uint8_t*         array = nullptr;
    int              arrayCapacity = 294912;
    int              arrayCount = 0;
    // method 0
    VertexBufferD3D* single = nullptr;
    int              singleSize = 294912;
    // method 1
    int              smallestCapacity = 16384;
    bool             freshRegions = false;  // the fresh-vertex-region workaround
    BatchStats       stats;
};

// vertex_buffer_method (`g_Graphics.vertexBufferMethod`, put back by the pass reset): 0 one ring buffer, 1 a
// pool of buffers, 2 system memory. Taking a new value flushes the batch first and forgets the batch's buffer,
// which belongs to the method.
struct VertexBufferMethod {
    int value = 0;

    VertexBufferMethod() = default;
    explicit VertexBufferMethod(int method) : value(method) {}
    VertexBufferMethod(const VertexBufferMethod&) = default;
    VertexBufferMethod& operator=(const VertexBufferMethod& fresh);
};

// Room for `count` vertices of a primitive type 1 to 6; a type outside them draws nothing.
void* GR_AllocVerts(int type, DeviceTexture* texture, int format, int count);
// Room for the four corners of each of `quads` quads, in the order of the triangles (0, 1, 2), (2, 3, 0): the
// same triangles as those six vertices in a triangle list, from four vertices a quad.
void* GR_AllocQuads(DeviceTexture* texture, int format, int quads);
void  GR_UnallocVerts(int count);
void  GraphicsFlush();
void  GR_EndFrameBuffers();
void  GR_DrawVertexBuffer(int type, int vertexCount, DeviceTexture* texture, VertexBufferD3D* record);
void  GR_FreeBatchBuffers();
// Selects method 0 (one ring buffer), 1 (a pool of buffers) or 2 (system memory), after a flush.
void  GR_SetVertexBufferMethod(int method);
// A texture about to go: a batch drawing with it loses its texture.
void  GR_Batch_ForgetTexture(DeviceTexture* texture);

inline int GR_MaxBatchVertices() { return 65536; }
inline int GR_MaxVertexBufferBytes() { return 65536 * 36; }

// The FVF code and vertex size a format argument (16, 24, 36, an FVF code or a vertex-format id) stands for.
uint32_t GR_FormatToFVF(int format);
int      GR_FormatVertexSize(int format);

// `g_Batch`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
