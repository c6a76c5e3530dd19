// The graphics recorder: primitives turned into triangle, line and point lists, their static buffers and draw.
#include "runner/graphics/model/GraphicsRecorder.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/VertexBufferD3D.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/transform/Matrix.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

void Append(RecorderList* list, const Vertex3D& v)
{
    // Grow has already raised the count, so the new slot is the last one. If there is no memory,
    // the vertex is left out.
    if (GraphicsRecorder_Grow(list, 1)) list->vertices[list->count - 1] = v;
}

void AppendRun(RecorderList* list, const Vertex3D* vertices, int count)
{
    if (count <= 0 || !GraphicsRecorder_Grow(list, count)) return;
    // The count already includes the new run, so its start is found by stepping back from the end.
    std::memcpy(list->vertices + (list->count - count), vertices, size_t(count) * sizeof(Vertex3D));
}

// Only the device buffer goes; the vertices stay in memory, so DrawList can build the buffer
// again.
void ReleaseList(RecorderList* list)
{
    if (list->buffer) VertexBuffer_Destroy(list->buffer);
    list->buffer = nullptr;
}

void DrawList(RecorderList* list, int type, DeviceTexture* texture)
{
    if (list->count <= 0) return;
    // The buffer is made on the first draw and then reused. Changes to the vertices do not reach
    // an existing buffer, so code that alters them has to release it first, as
    // GraphicsRecorder_Recolour does.
    if (!list->buffer) {
        GraphicsRecorder_Grow(list, -1);
        list->buffer = VertexBufferD3D::Create(GR_FormatToFVF(36), 36, list->count, 0);
        if (!list->buffer) return;
        list->buffer->Upload(list->vertices, size_t(list->count) * sizeof(Vertex3D));
    }
    GR_DrawVertexBuffer(type, list->count, texture, list->buffer);
}

} // namespace

bool GraphicsRecorder_Grow(RecorderList* list, int add)
{
    if (add == 0) return true;
    if (add == -1) {
        // An empty list is skipped, because realloc with a size of zero may free the block.
        if (list->capacity != list->count && list->count > 0) {
            void* shrunk = std::realloc(list->vertices, size_t(list->count) * sizeof(Vertex3D));
            // If shrinking fails, the old block is still valid and merely larger than needed, so
            // the call succeeds either way.
            if (shrunk) {
                list->vertices = static_cast<Vertex3D*>(shrunk);
                list->capacity = list->count;
            }
        }
        return true;
    }
    // This limit keeps the needed count within INT_MAX / 2, so the doubling below cannot overflow
    // an int. It also turns away negative values other than -1.
    if (add < 0 || list->count > INT_MAX / 2 - add) return false;
    int need = list->count + add;
    if (list->capacity < need) {
        // The first request sets the capacity exactly, and later ones double it: 6 vertices give
        // 6, a need of 12 gives 12, and a need of 13 gives 24.
        int capacity = list->capacity == 0 ? add : list->capacity;
        while (capacity < need) capacity *= 2;
        void* grown = std::realloc(list->vertices, size_t(capacity) * sizeof(Vertex3D));
        // The result is held in a separate pointer, so on failure the list still owns its old
        // block and its count is unchanged.
        if (!grown) return false;
        list->vertices = static_cast<Vertex3D*>(grown);
        list->capacity = capacity;
    }
    list->count = need;
    return true;
}

// Strips and fans are broken up into separate lines and triangles, so that primitives of different
// kinds can share one list and be drawn together. A line strip of 4 vertices becomes 3 segments, 6
// vertices.
void GraphicsRecorder_AddPrimitive(GraphicsRecorder* recorder, int type, int count, const Vertex3D* vertices)
{
    if (!recorder || !vertices || count <= 0) return;
    switch (type) {
    case PR_LINELIST: AppendRun(&recorder->lines, vertices, count); break;
    case PR_LINESTRIP:
        for (int i = 0; i + 1 < count; ++i) {
            Append(&recorder->lines, vertices[i]);
            Append(&recorder->lines, vertices[i + 1]);
        }
        break;
    case PR_TRIANGLELIST: AppendRun(&recorder->triangles, vertices, count); break;
    case PR_TRIANGLESTRIP:
        for (int i = 0; i + 2 < count; ++i) {
            // In a strip the winding alternates, so odd triangles have their outer vertices
            // exchanged to face the same way. Vertices 0 to 3 give (0, 1, 2) and (3, 2, 1).
            bool even = i % 2 == 0;
            Append(&recorder->triangles, vertices[even ? i : i + 2]);
            Append(&recorder->triangles, vertices[i + 1]);
            Append(&recorder->triangles, vertices[even ? i + 2 : i]);
        }
        break;
    case PR_TRIANGLEFAN:
        for (int i = 0; i + 2 < count; ++i) {
            Append(&recorder->triangles, vertices[0]);
            Append(&recorder->triangles, vertices[i + 1]);
            Append(&recorder->triangles, vertices[i + 2]);
        }
        break;
    // A type not handled above is recorded as points.
    default: AppendRun(&recorder->points, vertices, count); break;
    }
}

void GraphicsRecorder_Draw(GraphicsRecorder* recorder, float x, float y, float z)
{
    if (!recorder) return;
    // Vertices already queued must be drawn with the old transform and repeat setting before these
    // change.
    GraphicsFlush();
    float world[16], translation[16], moved[16];
    GR_D3D_GetTransform(2, world);
    Matrix_BuildTranslation(translation, x, y, z);
    Matrix_Multiply(moved, translation, world);
    GR_D3D_SetTransform(2, moved);
    bool repeat = GR_GetTextureRepeat();
    GR_SetTextureRepeat(true);
    DrawList(&recorder->triangles, PR_TRIANGLELIST, recorder->texture);
    DrawList(&recorder->lines, PR_LINELIST, recorder->texture);
    DrawList(&recorder->points, PR_POINTLIST, recorder->texture);
    // The batch is flushed again before the saved state returns, so that nothing queued in between
    // is drawn with the wrong transform.
    GraphicsFlush();
    GR_SetTextureRepeat(repeat);
    GR_D3D_SetTransform(2, world);
}

void GraphicsRecorder_Recolour(GraphicsRecorder* recorder, uint32_t colour)
{
    // The lowest bit of the colour marks a recorder without draw-colour vertices, so there is
    // nothing to change.
    if (!recorder || (recorder->colour & 1u)) return;
    // The bit is cleared so that a real colour is not mistaken for the marker: 0xFFFFFFFF is kept
    // as 0xFFFFFFFE. Otherwise the next recolouring would be refused.
    uint32_t c = colour & ~1u;
    for (RecorderList* list : {&recorder->triangles, &recorder->lines, &recorder->points})
        for (int i = 0; i < list->count; ++i)
            if (list->vertices[i].colour == recorder->colour) list->vertices[i].colour = c;
    // The device buffers still hold the old colours; the next draw uploads the new ones.
    GraphicsRecorder_ReleaseBuffers(recorder);
    recorder->colour = c;
}

void GraphicsRecorder_ReleaseBuffers(GraphicsRecorder* recorder)
{
    if (!recorder) return;
    ReleaseList(&recorder->triangles);
    ReleaseList(&recorder->lines);
    ReleaseList(&recorder->points);
}

// The links to neighbouring recorders are not mended here, so the caller has to take the record
// out of its list first. The arrays came from realloc and go back with free, while the record
// itself is deleted.
void GraphicsRecorder_Free(GraphicsRecorder* recorder)
{
    if (!recorder) return;
    GraphicsRecorder_ReleaseBuffers(recorder);
    for (RecorderList* list : {&recorder->triangles, &recorder->lines, &recorder->points}) std::free(list->vertices);
    delete recorder;
}
