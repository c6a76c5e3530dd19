// The vertex-buffer table, freezing into static device buffers and the submit path.
#include "runner/graphics/vertexbuffer/VertexBuffer.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/VertexBufferD3D.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Holds the game's vertex buffers, grows their bytes, and gets them drawn. An id is a slot in
// g_Graphics.vertexBuffers, and emptying the slot runs VertexBufferRelease on what it owned. A
// buffer keeps its bytes in C heap memory until VertexBuffer_Freeze uploads them to a static
// device buffer and frees them. VertexBuffer_Submit then draws from the device buffer, whereas an
// unfrozen buffer has its bytes copied into the batch at each submit.
void ReleaseDevice(VertexBuffer* buffer)
{
    if (buffer->device) VertexBuffer_Destroy(buffer->device);
    buffer->device = nullptr;
}

} // namespace

VertexBuffer* VertexBuffer_Get(int id)
{
    // A deleted buffer's slot lies inside the table but is empty, so it answers null just as an id
    // out of range does.
    if (id < 0 || size_t(id) >= g_Graphics.vertexBuffers.size()) return nullptr;
    return g_Graphics.vertexBuffers[size_t(id)].get();
}

int VertexBuffer_Create(int capacity)
{
    if (capacity < 0) return -1;
    auto* buffer = new VertexBuffer;
    buffer->capacity = capacity;
    // At least one byte is requested because calloc may answer null for zero bytes, which would
    // look like a failure. The capacity still says 0 in that case.
    buffer->data = static_cast<uint8_t*>(std::calloc(size_t(std::max(capacity, 1)), 1));
    if (!buffer->data) {
        delete buffer;
        return -1;
    }
    VertexBufferTable& table = g_Graphics.vertexBuffers;
    if (table.empty()) table.resize(32);
    auto free = std::find(table.begin(), table.end(), nullptr);
    // The slot number is taken before the resize, which invalidates the iterator. With all 32
    // slots in use it is 32, the first slot added when the table grows to 64.
    size_t slot = size_t(free - table.begin());
    if (free == table.end()) table.resize(table.size() * 2);
    table[slot].reset(buffer);
    return int(slot);
}

void VertexBufferRelease::operator()(VertexBuffer* buffer) const
{
    // The device buffer goes first, while the struct that points to it still exists. A frozen
    // buffer has null data, which free accepts.
    ReleaseDevice(buffer);
    std::free(buffer->data);
    delete buffer;
}

void VertexBuffer_Delete(int id)
{
    if (VertexBuffer_Get(id)) g_Graphics.vertexBuffers[size_t(id)].reset();
}

bool VertexBuffer_Reserve(VertexBuffer* buffer, int bytes, int vertexSize)
{
    if (!buffer->data || bytes < 0) return false;
    if (int64_t(buffer->writePosition) + bytes <= buffer->capacity) return true;
    // Widened to 64 bits so the growth cannot wrap before the INT_MAX test. With capacity 256,
    // position 250, and 24 bytes wanted for a 24-byte vertex, one step gives 256 + 128 + 24 = 408.
    // The added vertex size also lets a capacity of 0 grow.
    int64_t capacity = buffer->capacity;
    while (capacity < int64_t(buffer->writePosition) + bytes) capacity += capacity / 2 + std::max(vertexSize, 1);
    if (capacity > INT_MAX) return false;
    // Kept in its own variable so that a failed realloc leaves the old block and capacity in
    // force. After a success, pointers taken from data earlier are stale.
    auto* grown = static_cast<uint8_t*>(std::realloc(buffer->data, size_t(capacity)));
    if (!grown) return false;
    std::memset(grown + buffer->capacity, 0, size_t(capacity - buffer->capacity));
    buffer->data = grown;
    buffer->capacity = int(capacity);
    return true;
}

void VertexBuffer_Begin(VertexBuffer* buffer, int format)
{
    const VertexFormat* f = VertexFormat_Get(format);
    buffer->restart = 0;
    buffer->writePosition = 0;
    buffer->vertexCount = 0;
    buffer->elementsWritten = 0;
    buffer->writtenMask = 0;
    buffer->elementCount = f ? f->count : 0;
    // The contents format, the bytes and the capacity are left alone: vertex_end replaces the
    // format, and the memory is reused.
    buffer->writing = format;
}

bool VertexBuffer_Freeze(VertexBuffer* buffer)
{
    if (!buffer || buffer->frozen) return false;
    const VertexFormat* format = VertexFormat_Get(buffer->contents);
    if (!format || format->vertexSize <= 0) return false;
    // A buffer without vertices is frozen with no device buffer, and submitting it then draws
    // nothing.
    if (buffer->vertexCount > 0) {
        VertexBufferD3D* device =
            VertexBufferD3D::Create(uint32_t(format->id), format->vertexSize, buffer->vertexCount, VB_Static);
        if (!device) return false;
        // Capped at the capacity so the upload never reads past the block, whatever vertexCount
        // says.
        int64_t bytes = std::min<int64_t>(int64_t(buffer->vertexCount) * format->vertexSize, buffer->capacity);
        device->Upload(buffer->data, size_t(bytes));
        buffer->device = device;
    }
    buffer->frozen = true;
    // The bytes go only after the device buffer exists, since the failures above must leave the
    // buffer usable. The vertexCount and contents remain for later draws and queries.
    std::free(buffer->data);
    buffer->data = nullptr;
    buffer->capacity = 0;
    return true;
}

void VertexBuffer_Submit(VertexBuffer* buffer, int type, int64_t textureArgument)
{
    if (!buffer) return;
    int textureId = -1;
    TexturePageEntry* entry = nullptr;
    GR_ResolveTextureArgument(textureArgument, &textureId, &entry);
    DeviceTexture* texture = Texture_GetDeviceTexture(textureId);
    if (buffer->frozen) {
        // A frozen buffer has no bytes left to make a lost device buffer from: nothing is drawn then.
        if (buffer->device) GR_DrawVertexBuffer(type, buffer->vertexCount, texture, buffer->device);
        return;
    }
    const VertexFormat* format = VertexFormat_Get(buffer->contents);
    if (!format || format->vertexSize <= 0 || buffer->vertexCount <= 0 || !buffer->data) return;
    int size = format->vertexSize;
    // Only whole vertices that lie inside the data are sent.
    int count = std::min(buffer->vertexCount, buffer->capacity / size);
    if (int64_t(size) * count < GR_MaxVertexBufferBytes() && count < GR_MaxBatchVertices()) {
        if (void* room = GR_AllocVerts(type, texture, format->id, count))
            std::memcpy(room, buffer->data, size_t(count) * size_t(size));
        return;
    }
    // Vertices per separate primitive. Other types get 0 and are not drawn at this size, because
    // cutting them at a chunk border would lose the vertices their primitives share.
    int group = type == PR_LINELIST ? 2 : type == PR_TRIANGLELIST ? 3 : type == PR_POINTLIST ? 1 : 0;
    if (group == 0) return;
    // Rounded down to whole primitives so none straddles two chunks: a limit of 1000 vertices
    // gives 3 * (1000 / 3) = 999 for triangles, and 2400 vertices go out as 999, 999 and 402.
    int chunk = group * (std::min(GR_MaxVertexBufferBytes() / size, GR_MaxBatchVertices()) / group);
    // A limit too small for one primitive gives 0, with which the loop below would never advance.
    if (chunk <= 0) return;
    for (int start = 0; start < count; start += chunk) {
        int n = std::min(chunk, count - start);
        if (void* room = GR_AllocVerts(type, texture, format->id, n))
            std::memcpy(room, buffer->data + size_t(start) * size_t(size), size_t(n) * size_t(size));
    }
}

void VertexBuffer_FreeAll() { g_Graphics.vertexBuffers = VertexBufferTable(); }
