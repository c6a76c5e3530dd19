// Vertex-buffer records over the device's vertex buffers: create, lock with the discard rules, unlock, upload.
#include "runner/graphics/VertexBufferD3D.h"

#include "platform/device/Device.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"

#include <cstring>

// Keeps a record for each device vertex buffer and links the records into the g_VertexBuffers
// list, which also carries the count and byte total. Create appends a record and
// VertexBuffer_Destroy removes it. Between them the batch calls Lock, raises `used` as it writes,
// and calls Unlock, which passes the range from lockStart to `used` to the device. Upload instead
// replaces the contents from the start in one step.
VertexBufferD3D* VertexBuffer_ListHead() { return g_VertexBuffers.head; }

VertexBufferD3D* VertexBufferD3D::Create(uint32_t fvf, int vertexSize, int capacity, uint32_t createFlags)
{
    auto* record = new VertexBufferD3D;
    record->fvf = fvf;
    record->vertexSize = vertexSize;
    record->capacity = capacity;
    // VB_Dynamic is left out until the device has granted a dynamic buffer. Lock and Upload choose
    // discard flags by it, so it must describe the buffer actually obtained.
    record->flags = createFlags & (VB_CountsBytes | VB_Static);
    size_t bytes = size_t(record->CapacityBytes());
    bool dynamic = (createFlags & VB_Dynamic) != 0;
    record->buffer = Device_CreateVertexBuffer(bytes, dynamic);
    if (!record->buffer && dynamic) {
        dynamic = false;
        record->buffer = Device_CreateVertexBuffer(bytes, false);
    }
    if (!record->buffer) {
        int count = g_VertexBuffers.count;
        int64_t total = g_VertexBuffers.bytes;
        delete record;
        Code_RuntimeError("Fatal Error: Can not create vertex buffer of size %d bytes\n%d vertex buffers allocated "
                          "with total size of %d KB\n", int(bytes), count, int(total / 1024));
        return nullptr;
    }
    if (dynamic) record->flags |= VB_Dynamic;
    record->prev = g_VertexBuffers.tail;
    (g_VertexBuffers.tail ? g_VertexBuffers.tail->next : g_VertexBuffers.head) = record;
    g_VertexBuffers.tail = record;
    ++g_VertexBuffers.count;
    g_VertexBuffers.bytes += int64_t(bytes);
    return record;
}

// Locks from `used` to the end. A dynamic buffer counted in vertices is discarded at its first
// lock of the frame; later locks append with no-overwrite, which promises the device that vertices
// already drawn stay untouched. A byte-counted one discards only at offset 0, which is when the
// ring has wrapped. If the lock fails, `data` is null and VB_Locked stays clear.
void VertexBufferD3D::Lock()
{
    if (flags & VB_Locked) return;
    bool bytes = (flags & VB_CountsBytes) != 0;
    size_t offset = size_t(used) * (bytes ? 1 : vertexSize);
    size_t length = size_t(capacity - used) * (bytes ? 1 : vertexSize);
    lockStart = used;
    uint32_t lockFlags = 0;
    if (!bytes && !(flags & VB_LockedThisFrame)) {
        flags |= VB_LockedThisFrame;
        if (flags & VB_Dynamic) lockFlags = DevLock_Discard;
    } else if (flags & VB_Dynamic) {
        lockFlags = offset != 0 ? DevLock_NoOverwrite : DevLock_Discard;
    }
    if (bytes) flags |= VB_LockedThisFrame;
    data = static_cast<uint8_t*>(Device_LockVertexBuffer(buffer, offset, length, lockFlags));
    if (data) flags |= VB_Locked;
}

// lockStart and `used` are kept, because the draw that follows finds its vertices by them.
void VertexBufferD3D::Unlock()
{
    if (!(flags & VB_Locked)) return;
    // Only what was written since the lock goes to the device.
    size_t written = size_t(used - lockStart) * ((flags & VB_CountsBytes) ? 1 : vertexSize);
    Device_UnlockVertexBuffer(buffer, written);
    flags &= ~VB_Locked;
    data = nullptr;
}

void VertexBufferD3D::Upload(const void* source, size_t bytes)
{
    if ((flags & VB_Locked) || !source) return;
    // Source bytes beyond the buffer's capacity are cut off.
    size_t length = bytes < size_t(CapacityBytes()) ? bytes : size_t(CapacityBytes());
    void* target = Device_LockVertexBuffer(buffer, 0, length, (flags & VB_Dynamic) ? uint32_t(DevLock_Discard) : 0u);
    if (!target) {
        Error_ReportRuntime("Error: Could not update vertex buffer", false);
        return;
    }
    std::memcpy(target, source, length);
    Device_UnlockVertexBuffer(buffer, length);
}

void VertexBufferD3D::Release()
{
    Device_ReleaseVertexBuffer(buffer);
    buffer = nullptr;
}

void VertexBuffer_Destroy(VertexBufferD3D* record)
{
    if (!record) return;
    (record->prev ? record->prev->next : g_VertexBuffers.head) = record->next;
    (record->next ? record->next->prev : g_VertexBuffers.tail) = record->prev;
    --g_VertexBuffers.count;
    // CapacityBytes reads the record's flags and sizes, so the total is reduced before the record
    // is deleted.
    g_VertexBuffers.bytes -= record->CapacityBytes();
    record->Release();
    delete record;
}
