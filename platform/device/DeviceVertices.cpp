// Vertex buffers (a CPU copy handed out by Lock, sent to GL on Unlock) and the draw calls.
#include "platform/device/DeviceInternal.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps vertex buffers as a CPU copy beside their GL stores, and turns draw requests into GL
// draws. A draw from a buffer or from memory first goes through the off-view test, then readies
// the window or target, then tries the shared-vertex path. Failing that, it binds an array buffer,
// points the attributes at it, prepares the shader and draws. Layout, stream source and submit
// switch are shared state in g_Device, read at draw time, so they must be set before the draw.
// Device_CountDraw runs even when submission is off.
const GLenum kPrimitive[8] = {GL_POINTS,         GL_POINTS,         GL_LINES,       GL_LINE_STRIP,
                              GL_TRIANGLES,      GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN, GL_TRIANGLES};

// Quad lists are counted in triangles, two to a quad, and an odd count is rounded up to a whole
// quad: 5 triangles need (5 + 1) / 2 * 4 = 12 vertices. Strips and fans take the default, two more
// vertices than triangles.
int VertexCount(int type, int primitives)
{
    switch (type) {
    case DevPrim_PointList: return primitives;
    case DevPrim_LineList: return primitives * 2;
    case DevPrim_LineStrip: return primitives + 1;
    case DevPrim_TriangleList: return primitives * 3;
    case DevPrim_QuadList: return (primitives + 1) / 2 * 4;
    default: return primitives + 2;
    }
}

// Whether the `count` vertices at `vertices` all give opaque white: no colour in the layout (the attribute
// then stays 1, 1, 1, 1) or every colour 0xFFFFFFFF. Unknown vertices (none handed) count as not white.
bool AllWhite(const uint8_t* vertices, int count, int stride, size_t colourAt, bool hasColour)
{
    if (!hasColour) return true;
    // A colour reaching past the stride would be read from the next vertex, or beyond the end on
    // the last one.
    if (!vertices || count <= 0 || colourAt + 4 > size_t(stride)) return false;
    for (int i = 0; i < count; ++i) {
        uint32_t colour;
        // Copied rather than read through a pointer, as nothing guarantees the colour is aligned
        // for a uint32_t.
        std::memcpy(&colour, vertices + size_t(i) * size_t(stride) + colourAt, 4);
        if (colour != 0xFFFFFFFFu) return false;
    }
    return true;
}

// Points the attributes at the bound array buffer for the current layout, and notes whether the `count`
// vertices at `vertices` (the bytes the draw reads, or null when unknown) are all white.
void BindLayout(size_t offset, int stride, const uint8_t* vertices, int count)
{
    // Cleared first, so a layout bound by DeviceDeclarations_Bind, which returns early, leaves the
    // flag false instead of keeping the previous draw's answer.
    g_Device.whiteVertices = false;
    if (DeviceDeclarations_Bind(offset, stride)) return;
    DeviceDeclarations_ResetExtra();
    uint32_t fvf = g_Device.fvf;
    size_t at = offset;
    // Two position values leave the attribute's z at 0, as a stored z of 0 gives it.
    const bool xy = (fvf & (DevFVF_XYZRHW | DevFVF_XYZ | DevFVF_XY)) == DevFVF_XY;
    // A pre-transformed position occupies four floats, but the attribute below reads only three;
    // the step over it must still be 16 bytes, or every later field would be read from the wrong
    // place.
    int positionSize = (fvf & DevFVF_XYZRHW) ? 4 : xy ? 2 : 3;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, xy ? 2 : 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
    at += positionSize * 4;
    if (fvf & DevFVF_Normal) {
        glEnableVertexAttribArray(DevAttrib_Normal);
        glVertexAttribPointer(DevAttrib_Normal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
        at += 12;
    } else {
        glDisableVertexAttribArray(DevAttrib_Normal);
        // With its array disabled, an attribute takes this constant for every vertex.
        glVertexAttrib3f(DevAttrib_Normal, 0, 0, 0);
    }
    // Here `at` stands on the colour, so the difference is its place within a vertex: 24 after a
    // three-float position and a normal. Moving this below the next block would test the wrong
    // bytes.
    g_Device.whiteVertices = AllWhite(vertices, count, stride, at - offset, (fvf & DevFVF_Diffuse) != 0);
    if (fvf & DevFVF_Diffuse) {
        glEnableVertexAttribArray(1);
        // GL_BGRA matches a colour stored as 0xAARRGGBB in little-endian memory, and normalising
        // turns 0 to 255 into 0 to 1.
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(at));
        at += 4;
    } else {
        glDisableVertexAttribArray(1);
        glVertexAttrib4f(1, 1, 1, 1, 1);
    }
    if (fvf & DevFVF_Tex1) {
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(at));
    } else {
        glDisableVertexAttribArray(2);
        glVertexAttrib2f(2, 0, 0);
    }
}

// The type range also guards the kPrimitive lookups, which have no check of their own.
bool Drawable(int type, int primitives)
{
    return g_Device.gl && type >= DevPrim_PointList && type <= DevPrim_QuadList && primitives > 0;
}

// A quad list from the bound array buffer at `offset` (`vertices` its bytes, or null when unknown): the
// fixed index list over at most DevQuadsPerDraw quads a draw, the next draw's attributes moved on by as many.
void DrawQuads(size_t offset, int stride, const uint8_t* vertices, int triangles)
{
    DeviceQuads_BindIndices();
    const size_t quadBytes = size_t(stride) * 4;
    // Steps in triangles, two per quad, hence `done / 2` quads to skip. With a stride of 24 a quad
    // is 96 bytes, so after 2000 triangles the attributes would start 96000 bytes further on.
    for (int done = 0; done < triangles; done += 2 * DevQuadsPerDraw) {
        const int    part = std::min(triangles - done, 2 * DevQuadsPerDraw);
        const size_t skip = size_t(done / 2) * quadBytes;
        BindLayout(offset + skip, stride, vertices ? vertices + skip : nullptr, (part + 1) / 2 * 4);
        DeviceShader_Prepare(DevPrim_QuadList);
        // `part * 3` indices draw exactly the triangles asked for: 3 triangles bind 8 vertices but
        // use 9 indices, one and a half quads.
        if (g_Device.submitDraws) glDrawElements(GL_TRIANGLES, part * 3, GL_UNSIGNED_SHORT, nullptr);
        Device_CountDraw();
    }
}

// A triangle list that repeats vertices drawn on its distinct ones: the same triangles in the same order,
// each from the same vertex bytes, so the same pixels. False (nothing drawn) when it is not worth it.
bool DrawShared(int type, int primitives, const uint8_t* vertices, int stride)
{
    // With submission off the caller's ordinary path runs instead, which prepares and counts the
    // draw without sending it.
    if (type != DevPrim_TriangleList || !g_Device.submitDraws) return false;
    int count = DeviceShared_Upload(vertices, VertexCount(type, primitives), stride);
    if (count == 0) return false;
    // The attributes point at the uploaded distinct vertices, while the white test reads the
    // caller's original ones.
    BindLayout(0, stride, vertices, count);
    DeviceShader_Prepare(type);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    Device_CountDraw();
    return true;
}

} // namespace

void Device_SetSubmitDraws(bool submit) { g_Device.submitDraws = submit; }

// Must agree with the steps BindLayout takes through a vertex: position, normal, colour, texture
// coordinates. XYZ with diffuse and one texture gives 12 + 4 + 8 = 24.
int Device_FVFSize(uint32_t fvf)
{
    int size = (fvf & DevFVF_XYZRHW) ? 16 : (fvf & DevFVF_XYZ) ? 12 : (fvf & DevFVF_XY) ? 8 : 0;
    if (fvf & DevFVF_Normal) size += 12;
    if (fvf & DevFVF_Diffuse) size += 4;
    if (fvf & DevFVF_Tex1) size += 8;
    return size;
}

DevVertexBuffer* Device_CreateVertexBuffer(size_t bytes, bool dynamic)
{
    if (!g_Device.gl || bytes == 0) return nullptr;
    auto* buffer = new DevVertexBuffer;
    buffer->shadow.resize(bytes);
    buffer->dynamic = dynamic;
    // A dynamic buffer has several GL stores that take turns on a discarding lock; a static one
    // has a single store, and `current` must stay on it.
    int stores = dynamic ? DevVertexStores : 1;
    glGenBuffers(stores, buffer->names);
    for (int i = 0; i < stores; ++i) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer->names[i]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    }
    return buffer;
}

void Device_ReleaseVertexBuffer(DevVertexBuffer* buffer)
{
    if (!buffer) return;
    // The stream source is a plain pointer and would otherwise dangle into the next draw.
    if (g_Device.source == buffer) g_Device.source = nullptr;
    if (g_Device.gl) glDeleteBuffers(buffer->dynamic ? DevVertexStores : 1, buffer->names);
    delete buffer;
}

void* Device_LockVertexBuffer(DevVertexBuffer* buffer, size_t offset, size_t bytes, uint32_t flags)
{
    if (!buffer || buffer->locked || offset > buffer->shadow.size()) return nullptr;
    // Zero, or a length past the end, means the rest of the buffer: offset 900 and 200 bytes in a
    // buffer of 1000 lock 100.
    if (bytes == 0 || offset + bytes > buffer->shadow.size()) bytes = buffer->shadow.size() - offset;
    // The next upload goes to another store, so GL need not wait for draws still reading the last
    // one. The CPU copy is shared by all stores and is not cleared.
    if ((flags & DevLock_Discard) && buffer->dynamic) buffer->current = (buffer->current + 1) % DevVertexStores;
    buffer->locked = true;
    buffer->lockOffset = offset;
    buffer->lockBytes = bytes;
    return buffer->shadow.data() + offset;
}

void Device_UnlockVertexBuffer(DevVertexBuffer* buffer, size_t written)
{
    if (!buffer || !buffer->locked) return;
    buffer->locked = false;
    // `written` counts from the start of the locked range and cannot exceed it; zero ends the lock
    // without an upload.
    size_t bytes = std::min(written, buffer->lockBytes);
    if (!g_Device.gl || bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer->names[buffer->current]);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(buffer->lockOffset), GLsizeiptr(bytes),
                    buffer->shadow.data() + buffer->lockOffset);
}

void Device_SetFVF(uint32_t fvf) { g_Device.fvf = fvf; }

void Device_SetStreamSource(DevVertexBuffer* buffer, size_t offset, int stride)
{
    g_Device.source = buffer;
    g_Device.sourceOffset = offset;
    g_Device.sourceStride = stride;
}

void Device_DrawPrimitive(int type, int startVertex, int primitiveCount)
{
    DevVertexBuffer* source = g_Device.source;
    if (!Drawable(type, primitiveCount) || !source || source->locked) return;
    // The shadow copy holds what the buffer holds.
    const size_t stride = size_t(g_Device.sourceStride), first = g_Device.sourceOffset + size_t(startVertex) * stride;
    const int    count = VertexCount(type, primitiveCount);
    // A negative start would wrap in the unsigned arithmetic, so it is ruled out first. A range
    // outside the copy is still drawn from the GL buffer, but with its vertices treated as
    // unknown.
    const bool   inShadow = startVertex >= 0 && first + size_t(count) * stride <= source->shadow.size();
    // Leaves before any target work, so a draw wholly out of view neither makes a depth buffer nor
    // counts as a change to the target.
    if (inShadow && DeviceOffView_Beyond(source->shadow.data() + first, count, g_Device.sourceStride)) return;
    // Done ahead of the draw itself: one that tests depth or stencil needs the target's buffer
    // attached by then.
    if (!g_Device.target) DeviceWindow_Drawing();
    else DeviceHeld_Drawing(), DeviceTargetDepth_Drawing();
    if (g_Device.targetInWindow)
        DeviceHeldLog_Draw(type, primitiveCount, inShadow ? source->shadow.data() + first : nullptr,
                           size_t(count) * stride, g_Device.sourceStride);
    if (inShadow && DrawShared(type, primitiveCount, source->shadow.data() + first, g_Device.sourceStride)) return;
    glBindBuffer(GL_ARRAY_BUFFER, source->names[source->current]);
    if (type == DevPrim_QuadList) {
        // The quad path turns the start vertex into a byte offset, which a negative start cannot
        // give.
        if (startVertex < 0) return;
        DrawQuads(first, g_Device.sourceStride, inShadow ? source->shadow.data() + first : nullptr, primitiveCount);
        return;
    }
    // The attributes start at the source offset, not at `first`, because glDrawArrays adds the
    // start vertex itself; using `first` would count it twice. For offset 100, stride 24 and start
    // 10, `first` is 340.
    BindLayout(g_Device.sourceOffset, g_Device.sourceStride, inShadow ? source->shadow.data() + first : nullptr, count);
    DeviceShader_Prepare(type);
    if (g_Device.submitDraws) glDrawArrays(kPrimitive[type], startVertex, VertexCount(type, primitiveCount));
    Device_CountDraw();
}

void Device_DrawPrimitiveUP(int type, int primitiveCount, const void* vertices, int stride)
{
    if (!Drawable(type, primitiveCount) || !vertices || stride <= 0) return;
    if (DeviceOffView_Beyond(static_cast<const uint8_t*>(vertices), VertexCount(type, primitiveCount), stride)) return;
    if (!g_Device.target) DeviceWindow_Drawing();
    else DeviceHeld_Drawing(), DeviceTargetDepth_Drawing();
    if (g_Device.targetInWindow)
        DeviceHeldLog_Draw(type, primitiveCount, static_cast<const uint8_t*>(vertices),
                           size_t(VertexCount(type, primitiveCount)) * size_t(stride), stride);
    DeviceDraw_FromMemory(type, primitiveCount, static_cast<const uint8_t*>(vertices), stride);
}

// Skips the off-view test and the target's preparation, which Device_DrawPrimitiveUP does before
// calling; any other caller has to see to them.
void DeviceDraw_FromMemory(int type, int primitiveCount, const uint8_t* vertices, int stride)
{
    if (DrawShared(type, primitiveCount, vertices, stride)) return;
    size_t bytes = size_t(VertexCount(type, primitiveCount)) * size_t(stride);
    glBindBuffer(GL_ARRAY_BUFFER, g_Device.streamBuffer);
    // At least doubling keeps growth rare: with a capacity of 1000, a draw of 1500 bytes raises it
    // to 2000.
    if (bytes > g_Device.streamCapacity) g_Device.streamCapacity = std::max(bytes, g_Device.streamCapacity * 2);
    // Fresh storage for each draw lets GL keep the old contents for draws still under way instead
    // of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g_Device.streamCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices);
    if (type == DevPrim_QuadList) {
        DrawQuads(0, stride, vertices, primitiveCount);
        return;
    }
    BindLayout(0, stride, vertices, VertexCount(type, primitiveCount));
    DeviceShader_Prepare(type);
    if (g_Device.submitDraws) glDrawArrays(kPrimitive[type], 0, VertexCount(type, primitiveCount));
    Device_CountDraw();
}
