// Vertex buffers of game code: bytes laid out by a vertex format, written element by element, optionally
// frozen into a static device buffer, and submitted to the batch. Buffer ids index a table of 32 slots that
// doubles when full.
#pragma once
#include <cstdint>

struct VertexBufferD3D;

struct VertexBuffer {
    uint8_t*         data = nullptr;
    int              capacity = 0;       // bytes
    uint32_t         restart = 0;        // cleared whenever the contents restart
    int              writePosition = 0;  // bytes written
    int              elementsWritten = 0;  // in the current vertex (fast writers)
    int              elementCount = 0;     // of the format being written
    uint32_t         writtenMask = 0;      // of the current vertex (validating writers)
    int              vertexCount = 0;
    bool             frozen = false;
    int              writing = -1;   // format id being written, or -1
    int              contents = -1;  // format id of the contents, or -1
    VertexBufferD3D* device = nullptr;
};

enum : int { VertexBuffer_DefaultSize = 0x8000, VertexBuffer_MinimumSize = 256 };

VertexBuffer* VertexBuffer_Get(int id);
// A new buffer of `capacity` zero bytes; -1 when the memory could not be had.
int  VertexBuffer_Create(int capacity);
void VertexBuffer_Delete(int id);
// Room for `bytes` more bytes at the write position (capacity grows by half plus a vertex); false when not had.
bool VertexBuffer_Reserve(VertexBuffer* buffer, int bytes, int vertexSize);
// Restarts the contents for a format.
void VertexBuffer_Begin(VertexBuffer* buffer, int format);
// Makes the static device buffer and frees the bytes; false when the device refused (the buffer stays as it was).
bool VertexBuffer_Freeze(VertexBuffer* buffer);
// Draws the contents as a primitive type with a texture argument (id, -1, or a texture-page entry handle).
void VertexBuffer_Submit(VertexBuffer* buffer, int type, int64_t texture);
// Shut-down: every buffer (its static device buffer released) and the table, assigned fresh.
void VertexBuffer_FreeAll();
// Installs the validating writers (true) or the fast ones, by name.
void VertexBuffer_SelectWriters(bool validating);

void InitVertexBufferFunctions();
