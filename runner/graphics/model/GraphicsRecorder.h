// The graphics recorder: a model's primitives for one texture argument, kept as triangle, line and point
// lists in static device buffers and drawn at a position with one call per list.
#pragma once
#include <cstdint>

struct DeviceTexture;
struct Vertex3D;
struct VertexBufferD3D;

struct RecorderList {
    Vertex3D*        vertices = nullptr;
    int              count = 0;
    int              capacity = 0;
    VertexBufferD3D* buffer = nullptr;
};

struct GraphicsRecorder {
    GraphicsRecorder* next = nullptr;
    GraphicsRecorder* previous = nullptr;
    uint32_t          colour = 1;  // draw colour of the recorded draw-colour vertices; 1 when none
    int64_t           textureArgument = -1;
    DeviceTexture*    texture = nullptr;
    RecorderList      triangles, lines, points;
};

void GraphicsRecorder_AddPrimitive(GraphicsRecorder* recorder, int type, int count, const Vertex3D* vertices);
// Room for n more vertices (the count grows by n; the caller fills them); -1 shrinks the array to the count.
// False when the room could not be had (nothing changes then).
bool GraphicsRecorder_Grow(RecorderList* list, int add);
void GraphicsRecorder_Draw(GraphicsRecorder* recorder, float x, float y, float z);
void GraphicsRecorder_Recolour(GraphicsRecorder* recorder, uint32_t colour);
void GraphicsRecorder_ReleaseBuffers(GraphicsRecorder* recorder);
// Releases the buffers, frees the arrays and the record.
void GraphicsRecorder_Free(GraphicsRecorder* recorder);
