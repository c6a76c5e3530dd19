// Byte buffers from vertex buffers: the vertices' bytes copied whole or as a range of vertices.
#include "runner/graphics/vertexbuffer/BufferFromVertexBuffer.h"

#include <algorithm>
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"

namespace {

// Copies the vertices stored in a vertex buffer into byte buffers, for three script built-ins.
// Each built-in starts with Readable, which turns an id into a pointer, a stride and a count of
// whole vertices, or reports why it cannot. The remaining arguments are then checked against that
// count. The two create forms finish in CreateFrom, while the copy form writes into a byte buffer
// that exists already. The vertex buffer itself is only read, and its bytes stay its own
// throughout.
void Report(const char* prefix, const char* text) { Error_ReportRuntime((std::string(prefix) + text).c_str(), false); }

// The vertices of a vertex buffer: their bytes, the bytes per vertex and how many there are.
struct Vertices {
    // Borrowed from the vertex buffer: a later grow, freeze or delete of that buffer makes the
    // pointer stale, so it must not outlive the call that read it.
    const uint8_t* data = nullptr;
    int stride = 0;
    int count = 0;
};

// The readable vertices of a vertex buffer; null data after the report of what is wrong.
Vertices Readable(int id, const char* prefix, const char* missing, const char* frozen, const char* empty)
{
    Vertices v;
    VertexBuffer* buffer = VertexBuffer_Get(id);
    if (!buffer) {
        Report(prefix, missing);
        return v;
    }
    // Freezing frees the bytes, so this test comes before the general one below, which would
    // report a frozen buffer as empty.
    if (buffer->frozen) {
        Report(prefix, frozen);
        return v;
    }
    // The contents format is -1 until vertex_end or a creation from a byte buffer sets it, so a
    // new buffer that was begun but never ended is reported as empty.
    const VertexFormat* format = buffer->contents >= 0 ? VertexFormat_Get(buffer->contents) : nullptr;
    if (buffer->vertexCount <= 0 || !format || format->vertexSize <= 0 || !buffer->data) {
        Report(prefix, empty);
        return v;
    }
    // The stride is known to be positive here, so the division below is defined. With a stride of
    // 24, a write position of 100 and a vertexCount of 10, the count is min(10, 100 / 24) = 4.
    v.stride = format->vertexSize;
    // Only the bytes the buffer holds count as vertices.
    v.count = std::min(buffer->vertexCount, std::max(buffer->writePosition, 0) / v.stride);
    // Callers test the pointer alone, so it stays null unless at least one whole vertex can be
    // read.
    v.data = v.count > 0 ? buffer->data : nullptr;
    if (!v.data) Report(prefix, empty);
    return v;
}

// Both ends are included and powers of two are not required: 3 passes, 0 and 1025 do not.
bool AlignmentOk(int alignment) { return alignment >= 1 && alignment <= 1024; }

// A new buffer of `count` vertices from `first`; its index, or -1.
int32_t CreateFrom(const Vertices& v, int first, int count, int type, int alignment)
{
    // Callers keep first + count within v.count, whose bytes lie below the write position, so this
    // int product cannot overflow.
    int32_t index = Buffer_Create(v.stride * count, type, alignment);
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) {
        Error_ReportRuntime("buffer_create_from_vertex_buffer: Error occurred created buffer", false);
        return -1;
    }
    int32_t bytes = v.stride * count;
    // The source starts first * stride bytes in, so vertex 10 with a stride of 24 begins at byte
    // 240. The new buffer was asked for at exactly this size, so the copy needs neither growing
    // nor wrapping.
    Buffer_CopyMemory(buffer, v.data + int64_t(first) * v.stride, bytes, 0, bytes, 0, false, false, false);
    return index;
}

GFX_BUILTIN(F_BUFFER_Create_From_Vertex_Buffer)
{
    // Set before the checks, so that each early return leaves -1 as the answer.
    Value_SetReal(&result, -1);
    if (argc < 3) return;
    const char* prefix = "buffer_create_from_vertex_buffer: ";
    Vertices v = Readable(Arg_GetInt32(args, 0), prefix, "Specified vertex buffer doesn't exist.",
                          "Can't create buffer from frozen vertex buffer.", "Can't create buffer from empty vertex buffer.");
    if (!v.data) return;
    int alignment = Arg_GetInt32(args, 2);
    if (!AlignmentOk(alignment)) return Report(prefix, "Illegal alignment size");
    Value_SetReal(&result, CreateFrom(v, 0, v.count, Arg_GetInt32(args, 1), alignment));
}

GFX_BUILTIN(F_BUFFER_Create_From_Vertex_Buffer_Ext)
{
    Value_SetReal(&result, -1);
    if (argc < 5) return;
    const char* prefix = "buffer_create_from_vertex_buffer_ext: ";
    Vertices v = Readable(Arg_GetInt32(args, 0), prefix, "Specified vertex buffer doesn't exist.",
                          "Can't create buffer from frozen vertex buffer.", "Can't create buffer from empty vertex buffer.");
    if (!v.data) return;
    int alignment = Arg_GetInt32(args, 2);
    if (!AlignmentOk(alignment)) return Report(prefix, "Illegal alignment size");
    int first = Arg_GetInt32(args, 3);
    int count = Arg_GetInt32(args, 4);
    if (count <= 0) return Report(prefix, "Specified number of verts invalid.");
    if (first < 0 || first >= v.count) return Report(prefix, "Specified start vertex out of range.");
    // The start was checked first, so at least one vertex remains. With 10 vertices, a start of 8
    // and a count of 5, the count becomes min(5, 2) = 2 rather than an error.
    count = std::min(count, v.count - first);
    Value_SetReal(&result, CreateFrom(v, first, count, Arg_GetInt32(args, 1), alignment));
}

GFX_BUILTIN(F_BUFFER_Copy_From_Vertex_Buffer)
{
    if (argc < 5) return;
    const char* prefix = "buffer_copy_from_vertex_buffer: ";
    Vertices v = Readable(Arg_GetInt32(args, 0), prefix, "Illegal Vertex Buffer Index",
                          "Can't copy from frozen vertex buffer.", "Can't copy from empty vertex buffer.");
    if (!v.data) return;
    int first = Arg_GetInt32(args, 1);
    int count = Arg_GetInt32(args, 2);
    if (count <= 0) return Report(prefix, "Specified number of verts invalid.");
    if (first < 0 || first >= v.count) return Report(prefix, "Specified start vertex out of range.");
    // Looked up only after the source and range checks, so a bad source is reported ahead of a bad
    // destination.
    IBuffer* buffer = Buffer_Get(Arg_GetInt32(args, 3));
    if (!buffer) return Report(prefix, "Illegal Destination Buffer Index");
    count = std::min(count, v.count - first);
    int32_t bytes = count * v.stride;
    // A destination of size 0 may grow whatever its type, since it has no room for even one
    // vertex.
    bool grow = buffer->type == BUFFER_GROW || buffer->size == 0;
    Buffer_CopyMemory(buffer, v.data + int64_t(first) * v.stride, bytes, 0, bytes, Arg_GetInt32(args, 4), grow,
                      buffer->type == BUFFER_WRAP, false);
}

const BuiltinRegistration kBufferFromVertexBuiltins[] = {
    {"buffer_create_from_vertex_buffer", F_BUFFER_Create_From_Vertex_Buffer, 3, 0},
    {"buffer_create_from_vertex_buffer_ext", F_BUFFER_Create_From_Vertex_Buffer_Ext, 5, 0},
    {"buffer_copy_from_vertex_buffer", F_BUFFER_Copy_From_Vertex_Buffer, 5, 0},
};

} // namespace

void InitBufferFromVertexBufferFunctions() { Code_Function_AddTable(kBufferFromVertexBuiltins); }
