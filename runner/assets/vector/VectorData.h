// The data of a vector sprite: objects (shapes with their fills, lines and triangle meshes; bitmaps with their
// textures) and the timeline of frames that place shapes with a transform and a colour transform.
// Mesh coordinates and transforms are in block units (twentieths of a pixel).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DeviceTexture;

enum : int32_t { VectorFill_None = 0, VectorFill_Solid = 1, VectorFill_Gradient = 2, VectorFill_Bitmap = 3 };
enum : int32_t { VectorObject_Shape = 1, VectorObject_Bitmap = 2 };

struct VectorGradientStop {
    int32_t  ratio = 0;     // 0..255
    uint32_t colour = 0;    // 0xAARRGGBB
};

struct VectorFill {
    int32_t  kind = VectorFill_None;
    uint32_t colour = 0;                  // solid
    int32_t  gradientType = 0;            // 0 linear, 1 radial
    std::vector<VectorGradientStop> stops;
    float    matrix[16] = {};             // gradient and bitmap fills: the 2D transform as 4 x 4
    int32_t  textureId = -1;              // the gradient's texture
    DeviceTexture* texture = nullptr;
    uint32_t flags = 0;                   // bitmap fills
    int32_t  bitmapIndex = -1;            // the bitmap object's index, -1 when no earlier object has the id
};

struct VectorMesh {
    int32_t fill = -1, line = -1;         // style indices, -1 for none
    std::vector<float>    fillVertices, lineVertices;       // x, y pairs
    std::vector<uint16_t> fillTriangles, lineTriangles;     // three indices each, checked below the vertex count
    std::vector<uint16_t> fillEdges, lineEdges;             // anti-aliasing edges: index pairs
    std::vector<float>    fillOffsets, lineOffsets;         // one x, y pair per vertex
};

struct VectorSubshape {
    std::vector<VectorFill> fills;
    std::vector<uint32_t>   lines;        // one colour per line style
    std::vector<VectorMesh> meshes;
};

struct VectorObject {
    int32_t kind = 0, id = 0;
    std::vector<VectorSubshape> subshapes;   // shapes
    int32_t textureId = -1;                  // bitmaps
    DeviceTexture* texture = nullptr;
    int32_t width = 0, height = 0;
};

struct VectorItem {
    uint32_t flag = 0;
    int32_t  object = -1, depth = 0, clipDepth = 0;
    int32_t  multiply[4] = {256, 256, 256, 256};   // red, green, blue, alpha; 8.8 fixed point
    int32_t  add[4] = {};
    float    bounds[4] = {};
    float    matrix[16] = {};
};

struct VectorFrame {
    float bounds[4] = {};                 // left, right, top, bottom (pixels)
    std::vector<VectorItem> items;
};

struct VectorTimeline {
    int32_t frameCount = 0;
    float   left = 0, right = 0, top = 0, bottom = 0;   // pixels
    std::vector<VectorFrame> frames;
    int32_t maskCount = 0, maskWidth = 0, maskHeight = 0;
};

struct VectorData {
    int32_t version = 4;
    std::vector<VectorObject> objects;
    VectorTimeline timeline;
    bool hasTimeline = false;
};

// Releases every texture the data made (gradient and bitmap textures) and deletes it.
void VectorData_Free(VectorData* data);

// Gradient colours and textures.
uint32_t VectorGradient_ColourAt(const VectorFill& gradient, int32_t ratio);
void     VectorGradient_MakeTexture(VectorFill* gradient);
// A bitmap object's pixels from its type and bytes into a texture; false when nothing could be made.
bool     VectorBitmap_Decode(VectorObject* bitmap, int32_t type, const uint8_t* data, size_t dataLength,
                             const uint8_t* alpha, size_t alphaLength, const uint8_t* table, size_t tableLength,
                             const uint8_t* jpegTables, size_t jpegTablesLength);
