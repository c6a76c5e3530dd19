// Vertex-buffer records: one per device vertex buffer, in one list in creation order (batching and frozen buffers).
#pragma once
#include <cstddef>
#include <cstdint>

struct DevVertexBuffer;

// VB_Static: a frozen vertex buffer or a model's list, which the batch never takes for its own vertices.
enum : uint32_t { VB_Locked = 1, VB_Dynamic = 2, VB_LockedThisFrame = 4, VB_CountsBytes = 8, VB_Static = 16 };

struct VertexBufferD3D {
    VertexBufferD3D* prev = nullptr;
    VertexBufferD3D* next = nullptr;
    uint32_t         flags = 0;
    DevVertexBuffer* buffer = nullptr;
    uint32_t         fvf = 0;
    int              vertexSize = 0;
    int              lockStart = 0;
    int              used = 0;       // vertices, or bytes with VB_CountsBytes
    int              capacity = 0;
    uint8_t*         data = nullptr; // locked pointer
    int64_t          frame = 0;

    // Creates the device buffer; a failure is the fatal runtime error. Flags: VB_Dynamic, VB_CountsBytes, VB_Static.
    // A layout code of 0x1000000 or more is a vertex-format id.
    static VertexBufferD3D* Create(uint32_t fvf, int vertexSize, int capacity, uint32_t flags);
    void Lock();
    void Unlock();
    void Upload(const void* data, size_t bytes);
    void Release();
    int  CapacityBytes() const { return (flags & VB_CountsBytes) ? capacity : capacity * vertexSize; }
};

VertexBufferD3D* VertexBuffer_ListHead();
// Unlinks the record, releases its device buffer and deletes it.
void VertexBuffer_Destroy(VertexBufferD3D* record);
// The device's vertex buffers, first to last, with their count and total bytes (the statistics of the
// creation error); each buffer leaves the list as it is destroyed. The frame number the batching keeps
// (VertexBatch advances it) goes on for the process: font glyph slots compare with it too.
struct VertexBufferList {
    VertexBufferD3D* head = nullptr;
    VertexBufferD3D* tail = nullptr;
    int              count = 0;
    int64_t          bytes = 0;
    int64_t          frame = 10;
};

// `g_VertexBuffers`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
