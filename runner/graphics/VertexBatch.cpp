// The batch: continue a run with a compare and a pointer bump, flush on any change, and the three buffer methods.
#include "runner/graphics/VertexBatch.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/VertexBufferD3D.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"
#include "runner/graphics/shader/Shader.h"

#include <algorithm>
#include <cstdlib>

// Gathers runs of vertices into one pending batch, held in g_Batch, and draws it when a run cannot
// be appended. GR_AllocVerts and GR_AllocQuads both go through AllocRun, which either hands out
// the next bytes of the open batch or calls GraphicsFlush and starts a new one. The caller writes
// its vertices to the returned address before the next call that may flush. The current
// vertex_buffer_method decides whether those bytes lie in a system-memory array or in a locked
// device buffer. GR_EndFrameBuffers closes the frame and stamps the buffers used in it, which
// later governs their reuse.
static_assert(BatchVertexXY_Format == int(DevFVF_XY | DevFVF_Diffuse | DevFVF_Tex1));

namespace {

// The pass's vertex_buffer_method.
int Method() { return g_Graphics.vertexBufferMethod.value; }

// A layout code, or the declaration of a vertex format (an id from 0x1000000).
void SelectLayout(uint32_t fvf)
{
    if (fvf >= uint32_t(VertexFormat_IdBase)) {
        const VertexFormat* format = VertexFormat_Get(int(fvf));
        Device_SetDeclaration(format ? format->declaration : nullptr);
    } else {
        Device_SetFVF(fvf);
    }
}

// Lists can be laid end to end without changing what they draw. Strips and fans cannot: two
// 4-vertex strips make 4 triangles, but joined as 8 vertices they would make 6.
bool Continuable(int type)
{
    return type == PR_POINTLIST || type == PR_LINELIST || type == PR_TRIANGLELIST || type == PR_QUADLIST;
}

// Incomplete primitives are dropped: 7 vertices of a triangle list give 2, and 8 of a quad list
// give 8 / 4 * 2 = 4 triangles. A strip with a single vertex gives a negative count, so callers
// must allow for results below 1.
int PrimitiveCount(int type, int n)
{
    switch (type) {
    case PR_LINELIST: return n / 2;
    case PR_LINESTRIP: return n - 1;
    case PR_TRIANGLELIST: return n / 3;
    case PR_QUADLIST: return n / 4 * 2;
    case PR_TRIANGLESTRIP:
    case PR_TRIANGLEFAN: return n - 2;
    default: return n;
    }
}

void DrawBatch(int vertices)
{
    int primitives = PrimitiveCount(g_Batch.type, vertices);
    if (g_Batch.type >= PR_TRIANGLELIST) g_Batch.stats.trianglesThisFrame += std::max(0, primitives);
    if (primitives <= 0) return;
    if (Method() == 2) {
        SelectLayout(g_Batch.fvf);
        Device_DrawPrimitiveUP(g_Batch.type, primitives, g_Batch.array, g_Batch.vertexSize);
    } else {
        VertexBufferD3D* record = g_Batch.record;
        // The device must have the vertices before the draw. Unlock leaves lockStart in place, and
        // the offset below depends on it.
        record->Unlock();
        SelectLayout(g_Batch.fvf);
        // lockStart is already in bytes for a VB_CountsBytes buffer, otherwise in vertices: vertex
        // 100 of 24 bytes starts at byte 2400. As the stream begins there, the draw starts at
        // vertex 0.
        size_t offset = (record->flags & VB_CountsBytes) ? size_t(record->lockStart)
                                                          : size_t(record->lockStart) * record->vertexSize;
        Device_SetStreamSource(record->buffer, offset, g_Batch.vertexSize);
        Device_DrawPrimitive(g_Batch.type, 0, primitives);
    }
    ++g_Batch.stats.drawCalls;
    ++g_DebugOverlay.batches;
}

// Type -1 marks that nothing is pending, which GraphicsFlush and GR_UnallocVerts test. The record
// is kept, so a later batch can go on filling the same buffer.
void EmptyBatch()
{
    g_Batch.type = -1;
    g_Batch.cannotContinue = true;
    g_Batch.texture = nullptr;
    g_Batch.format = 0;
    g_Batch.arrayCount = 0;
}

} // namespace

uint32_t GR_FormatToFVF(int format)
{
    switch (format) {
    case 16: return DevFVF_XYZ | DevFVF_Diffuse;
    case 24: return DevFVF_XYZ | DevFVF_Diffuse | DevFVF_Tex1;
    case 36: return DevFVF_XYZ | DevFVF_Normal | DevFVF_Diffuse | DevFVF_Tex1;
    default: return uint32_t(format);
    }
}

// Returns 0 for a vertex-format id that is not found; AllocRun takes that as a refusal.
int GR_FormatVertexSize(int format)
{
    if (format == 16 || format == 24 || format == 36) return format;
    if (format >= VertexFormat_IdBase) {
        const VertexFormat* declared = VertexFormat_Get(format);
        return declared ? declared->vertexSize : 0;
    }
    return Device_FVFSize(uint32_t(format));
}

namespace {

// Returns the address for `count` vertices, or null. The first half tries to extend the open
// batch; everything after the flush starts a new one.
void* AllocRun(int type, DeviceTexture* texture, int format, int count)
{
    BatchState& b = g_Batch;
    if (count <= 0 || count > GR_MaxBatchVertices()) return nullptr;
    // A state change still waiting in g_States also ends the run, because the vertices already
    // batched must be drawn under the old states.
    if (texture == b.texture && type == b.type && format == b.format && g_States.DirtyMask() == 0 &&
        !b.cannotContinue) {
        if (Method() == 2) {
            if ((b.arrayCount + count) * b.vertexSize <= b.arrayCapacity) {
                uint8_t* at = b.array + size_t(b.arrayCount) * b.vertexSize;
                b.arrayCount += count;
                return at;
            }
        } else if (VertexBufferD3D* r = b.record) {
            bool bytes = (r->flags & VB_CountsBytes) != 0;
            int add = bytes ? count * b.vertexSize : count;
            // A run that does not fit falls through to the flush instead of growing the buffer
            // under vertices already written.
            if (r->used + add <= r->capacity) {
                uint8_t* at = r->data + size_t(r->used - r->lockStart) * (bytes ? 1 : b.vertexSize);
                r->used += add;
                return at;
            }
        }
    }

    GraphicsFlush();
    b.type = type;
    b.texture = texture;
    b.format = format;
    b.fvf = GR_FormatToFVF(format);
    b.vertexSize = GR_FormatVertexSize(format);
    // The batch fields are already overwritten here, so they are emptied again; otherwise the next
    // flush would take this as a pending batch.
    if (b.vertexSize <= 0) {
        EmptyBatch();
        return nullptr;
    }
    int need = count * b.vertexSize;

    if (Method() == 2) {
        // The flush has drawn the old contents, so nothing needs copying. Capacity doubles from
        // 294912, and three doublings reach 2359296, the largest run of 65536 vertices of 36
        // bytes.
        if (b.arrayCapacity < need || !b.array) {
            std::free(b.array);
            while (b.arrayCapacity < need) b.arrayCapacity *= 2;
            b.array = static_cast<uint8_t*>(std::malloc(size_t(b.arrayCapacity)));
        }
        b.cannotContinue = !Continuable(type);
        b.arrayCount = count;
        b.data = b.array;
        return b.array;
    }

    VertexBufferD3D* r = nullptr;
    if (Method() == 0) {
        if (b.single && b.singleSize < need) {
            VertexBuffer_Destroy(b.single);
            b.single = nullptr;
        }
        if (!b.single) {
            while (b.singleSize < need) b.singleSize *= 2;
            b.single = VertexBufferD3D::Create(0, 1, b.singleSize, VB_Dynamic | VB_CountsBytes);
            if (!b.single) return nullptr;
            b.single->frame = g_VertexBuffers.frame - 7;
        }
        r = b.single;
        // The ring wraps when the run does not fit behind the last one. Unlock comes first because
        // it works out the written length from `used`; with `used` at 0 the next Lock starts at
        // offset 0 and discards the old contents.
        if (r->used + need > r->capacity) {
            r->Unlock();
            r->used = 0;
        }
    } else {
        for (VertexBufferD3D* it = VertexBuffer_ListHead(); it; it = it->next) {
            if ((it->flags & (VB_CountsBytes | VB_Static)) || it->fvf != b.fvf || it->capacity - it->used < count)
                continue;
            // A pooled buffer rests after the frame that used it: stamped in frame 10, it is taken
            // again from frame 15. New buffers are stamped 7 frames back, so they can take further
            // batches in the frame that creates them.
            if (it->frame + 4 < g_VertexBuffers.frame) {
                r = it;
                break;
            }
        }
        if (!r) {
            r = VertexBufferD3D::Create(b.fvf, b.vertexSize, std::max(count, b.smallestCapacity), VB_Dynamic);
            if (!r) return nullptr;
            r->frame = g_VertexBuffers.frame - 7;
        }
    }
    // The previous batch may have left its buffer locked, for example when it had too few vertices
    // to draw.
    if (b.record && b.record != r) b.record->Unlock();
    b.record = r;
    r->Lock();
    if (!r->data) {
        EmptyBatch();
        return nullptr;
    }
    b.data = r->data;
    b.cannotContinue = !Continuable(type);
    bool bytes = (r->flags & VB_CountsBytes) != 0;
    // `data` points at lockStart, not at the start of the buffer, so the position is taken
    // relative to it. It is above 0 only when the buffer was still locked from before.
    uint8_t* at = r->data + size_t(r->used - r->lockStart) * (bytes ? 1 : b.vertexSize);
    r->used += bytes ? need : count;
    return at;
}

} // namespace

void* GR_AllocVerts(int type, DeviceTexture* texture, int format, int count)
{
    // Only the batch's own writers make quad lists; any other type the device does not draw stays undrawn.
    return AllocRun(type >= PR_POINTLIST && type <= PR_TRIANGLEFAN ? type : 0, texture, format, count);
}

void* GR_AllocQuads(DeviceTexture* texture, int format, int quads)
{
    // The limit of 16384 quads is tested before multiplying, so quads * 4 cannot overflow.
    if (quads <= 0 || quads > GR_MaxBatchVertices() / 4) return nullptr;
    return AllocRun(PR_QUADLIST, texture, format, quads * 4);
}

// Gives back the last `count` vertices of the open batch. The count stops at the start of the
// batch, so vertices of earlier draws in the same buffer are not touched.
void GR_UnallocVerts(int count)
{
    BatchState& b = g_Batch;
    if (count <= 0 || b.type < 0) return;
    if (Method() == 2) {
        b.arrayCount = std::max(0, b.arrayCount - count);
    } else if (VertexBufferD3D* r = b.record) {
        int remove = (r->flags & VB_CountsBytes) ? count * b.vertexSize : count;
        r->used = std::max(r->lockStart, r->used - remove);
    }
}

void GraphicsFlush()
{
    BatchState& b = g_Batch;
    if (b.type >= 0) {
        int vertices = 0;
        if (Method() == 2) {
            vertices = b.arrayCount;
        } else if (VertexBufferD3D* r = b.record) {
            vertices = (r->flags & VB_CountsBytes) ? (r->used - r->lockStart) / b.vertexSize : r->used - r->lockStart;
        }
        b.stats.largestBatch = std::max(b.stats.largestBatch, vertices);
        GR_D3D_SetTexture(g_ShaderState.baseTextureStage, b.texture);
        DrawBatch(vertices);
        // Marking the buffer full leaves no room in it, so the pool search passes over it until
        // GR_EndFrameBuffers sets `used` back to 0. The byte-counted ring is left out.
        if (Method() != 2 && b.record && !(b.record->flags & VB_CountsBytes) && b.freshRegions)
            b.record->used = b.record->capacity;
        EmptyBatch();
    }
    // Waiting states are applied only after the draw, so the old batch keeps its states. This
    // happens even when no batch was pending.
    g_States.Apply();
}

// Flush before calling this: a batch still pending is emptied here without being drawn.
void GR_EndFrameBuffers()
{
    g_Batch.stats.trianglesThisFrame = 0;
    for (VertexBufferD3D* r = VertexBuffer_ListHead(); r; r = r->next) {
        r->Unlock();
        if (r->flags & VB_LockedThisFrame) {
            r->frame = g_VertexBuffers.frame;
            // Pool buffers start over from their first vertex, while the ring keeps its position
            // across frames.
            if (!(r->flags & VB_CountsBytes)) r->used = 0;
            r->flags &= ~VB_LockedThisFrame;
        }
    }
    ++g_VertexBuffers.frame;
    g_Batch.record = nullptr;
    EmptyBatch();
    if (g_Batch.freshRegions) g_Batch.smallestCapacity = 4096;
}

void GR_DrawVertexBuffer(int type, int vertexCount, DeviceTexture* texture, VertexBufferD3D* record)
{
    if (!record || vertexCount <= 0) return;
    // The pending batch is drawn first to keep the drawing order, and waiting states are applied
    // for this draw.
    GraphicsFlush();
    GR_D3D_SetTexture(g_ShaderState.baseTextureStage, texture);
    record->Unlock();
    SelectLayout(record->fvf);
    Device_SetStreamSource(record->buffer, size_t(record->lockStart) * record->vertexSize, record->vertexSize);
    // The quad list is the batch's own; a buffer's vertices draw as types 1 to 6 only.
    if (type != PR_QUADLIST) Device_DrawPrimitive(type, 0, PrimitiveCount(type, vertexCount));
    ++g_Batch.stats.drawCalls;
    ++g_DebugOverlay.batches;
}

// Destroys every record in the list, frozen buffers included. Each destroy unlinks the head, which
// ends the loop; the reset of g_Batch then drops its pointers to the freed memory.
void GR_FreeBatchBuffers()
{
    while (VertexBufferD3D* r = VertexBuffer_ListHead()) VertexBuffer_Destroy(r);
    std::free(g_Batch.array);
    g_Batch = BatchState{}; // the method is the pass's and stays
}

VertexBufferMethod& VertexBufferMethod::operator=(const VertexBufferMethod& fresh)
{
    if (this == &fresh) return *this;
    // This must run before `value` changes, since the flush reads the method to find where the
    // pending vertices are.
    GraphicsFlush();
    value = fresh.value;
    g_Batch.record = nullptr;
    return *this;
}

void GR_SetVertexBufferMethod(int method)
{
    if (method < 0 || method > 2) method = 0;
    // The assignment operator does the flush, even when the method stays the same.
    g_Graphics.vertexBufferMethod = VertexBufferMethod(method);
}

// The pending vertices stay and are drawn with a null texture. Clearing the pointer also keeps a
// later texture at the same address from matching this batch.
void GR_Batch_ForgetTexture(DeviceTexture* texture)
{
    if (texture && g_Batch.texture == texture) g_Batch.texture = nullptr;
}
