// The vertex-buffer built-ins: create, delete, begin, end, counts, and vertex buffers made from byte buffers.
#include "runner/graphics/vertexbuffer/VertexBuffer.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"
#include "runner/graphics/vertexbuffer/VertexWriters.h"

#include <algorithm>
#include <cstring>

namespace {

// Gives game code the calls that create, fill, measure and delete vertex buffers. The usual path
// is create, vertex_begin with a format, writing the elements, then vertex_end, which moves the
// format id from writing to contents so the buffer can be frozen or submitted. Buffers made from a
// byte buffer skip that path: FromByteBuffer copies the bytes and sets the position, count and
// contents directly. Ids are slots of the shared table and are looked up anew in each call.
void Fatal(const char* message) { Error_ReportRuntime(message, true); }

GFX_BUILTIN(F_CreateBuffer)
{
    Value_SetReal(&result, -1);
    if (argc != 0) return Fatal("vertex_create_buffer: Illegal argument count");
    // A failed allocation passes its -1 straight through as the result, with no error raised here.
    Value_SetReal(&result, VertexBuffer_Create(VertexBuffer_DefaultSize));
}

GFX_BUILTIN(F_CreateBufferExt)
{
    uint32_t size = Arg_GetUInt32(args, 0);
    // Sizes past what one block may hold are refused rather than wrapped.
    if (size > 0x7FFFFFFFu) {
        Value_SetReal(&result, -1);
        return Fatal("vertex_create_buffer_ext: could not create vertex buffer");
    }
    // The test above keeps the cast from turning negative. Small requests are raised to the
    // minimum: 10 becomes 256, while 1000 stays 1000.
    Value_SetReal(&result, VertexBuffer_Create(std::max(int(size), int(VertexBuffer_MinimumSize))));
}

GFX_BUILTIN(F_DeleteBuffer)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return Fatal("vertex_delete_buffer: Illegal argument count");
    int id = Arg_GetInt32(args, 0);
    if (!VertexBuffer_Get(id)) return Fatal("vertex_delete_buffer: Invalid vertex buffer specified");
    // This frees the bytes and any device buffer. The slot is open again for the next creation, so
    // an old id can come to name a different buffer.
    VertexBuffer_Delete(id);
}

GFX_BUILTIN(F_Begin)
{
    if (argc != 2) return Fatal("vertex_begin: Illegal argument count");
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    // A frozen buffer has given up its bytes, so there is nothing left to write into.
    if (!buffer || buffer->frozen) return Fatal("vertex_begin: Illegal vertex buffer specified.");
    int format = Arg_GetInt32(args, 1);
    if (!VertexFormat_Get(format)) return Fatal("vertex_begin: Illegal vertex format specified.");
    // Beginning again drops the vertices written so far, as the position and count return to 0.
    VertexBuffer_Begin(buffer, format);
}

GFX_BUILTIN(F_End)
{
    if (argc != 1) return Fatal("vertex_end: Illegal argument count");
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer || buffer->frozen) return Fatal("vertex_end: Illegal vertex buffer specified.");
    // The two kinds of writer track an unfinished vertex differently, the validating ones by mask
    // and the fast ones by count, so both must be back at 0.
    if (buffer->writtenMask != 0 || buffer->elementsWritten != 0)
        return Fatal("vertex_end: Must finish writing vertex before end.");
    // Until this step the written format is not visible to VertexBuffer_Freeze,
    // VertexBuffer_Submit or the byte-buffer copies, which all look it up through contents.
    buffer->contents = buffer->writing;
    buffer->writing = -1;
}

GFX_BUILTIN(F_GetNumber)
{
    Value_SetReal(&result, -1);
    if (argc != 1) return Fatal("vertex_get_number: Illegal argument count");
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer) return Fatal("vertex_get_number: specified vertex buffer doesn't exists");
    // Frozen buffers answer too, because freezing keeps the vertexCount.
    Value_SetReal(&result, buffer->vertexCount);
}

GFX_BUILTIN(F_GetBufferSize)
{
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer) {
        Value_SetReal(&result, -1);
        Code_RuntimeError("Vertex Buffer index is out of range");
        return;
    }
    // This is the space allocated, not the bytes written: a new default buffer answers 32768, and
    // a frozen one 0.
    Value_SetReal(&result, buffer->capacity);
}

// A new vertex buffer holding `bytes` bytes copied from a byte buffer at an offset (wrapping for wrap buffers).
int FromByteBuffer(IBuffer* source, const VertexFormat* format, int offset, int bytes, int capacity, int vertices)
{
    int id = VertexBuffer_Create(capacity);
    VertexBuffer* buffer = VertexBuffer_Get(id);
    // Covers a failed creation, because the id is then -1 and the lookup gives null.
    if (!buffer) return -1;
    if (bytes > 0) {
        // The new vertex memory is dressed as a fixed byte buffer, so that the source's own Copy
        // can deal with the offset and wrapping.
        IBuffer target;
        target.InitOverMemory(buffer->data, capacity, BUFFER_FIXED, 1, false);
        source->Copy(offset, bytes, &target, 0);
    }
    // Set by hand because no writer ran. The copies back into byte buffers count vertices from
    // this position, so leaving it at 0 would make the buffer seem empty.
    buffer->writePosition = std::min(bytes, capacity);
    buffer->vertexCount = vertices;
    buffer->contents = format->id;
    return id;
}

GFX_BUILTIN(F_FromBuffer)
{
    Value_SetReal(&result, -1);
    if (argc != 2) return Fatal("vertex_create_buffer_from_buffer: Illegal argument count");
    IBuffer* source = Buffer_Get(Arg_GetInt32(args, 0));
    if (!source) return Fatal("vertex_create_buffer_from_buffer: specified buffer doesn't exists");
    const VertexFormat* format = VertexFormat_Get(Arg_GetInt32(args, 1));
    if (!format || format->vertexSize <= 0)
        return Fatal("vertex_create_buffer_from_buffer: specified vertex format doesn't exist");
    int size = std::max(source->size, 0);
    // The whole source is copied, but only full vertices count. A source of 100 bytes with a
    // 24-byte format gives 4 vertices, a write position of 100 and a capacity of 256.
    int id = FromByteBuffer(source, format, 0, size, std::max(size, int(VertexBuffer_MinimumSize)),
                            size / format->vertexSize);
    if (id < 0) return Fatal("vertex_create_buffer_from_buffer: could not create vertex buffer");
    Value_SetReal(&result, id);
}

GFX_BUILTIN(F_FromBufferExt)
{
    Value_SetReal(&result, -1);
    if (argc != 4) return Fatal("vertex_create_buffer_from_buffer_ext: Illegal argument count");
    IBuffer* source = Buffer_Get(Arg_GetInt32(args, 0));
    if (!source) return Fatal("vertex_create_buffer_from_buffer_ext: specified buffer doesn't exists");
    const VertexFormat* format = VertexFormat_Get(Arg_GetInt32(args, 1));
    if (!format || format->vertexSize <= 0)
        return Fatal("vertex_create_buffer_from_buffer_ext: specified vertex format doesn't exist");
    int offset = Arg_GetInt32(args, 2);
    int count = Arg_GetInt32(args, 3);
    // Multiplied in 64 bits so the limit below sees the true size: 200000000 vertices of 24 bytes
    // are 4800000000, which is refused instead of wrapping.
    int64_t bytes = int64_t(count) * format->vertexSize;
    // A negative count takes the same failure path as an oversized one. A count of 0 is allowed
    // and makes an empty buffer. The capacity is exactly the bytes asked for, without the 256
    // minimum of the plain form.
    int id = count < 0 || bytes > 0x7FFFFFFF ? -1 : FromByteBuffer(source, format, offset, int(bytes), int(bytes), count);
    if (id < 0) return Fatal("vertex_create_buffer_from_buffer_ext: could not create vertex buffer");
    Value_SetReal(&result, id);
}

// The number after each function is its argument count, and it must agree with the argc test
// inside the functions that have one.
const BuiltinRegistration kVertexBufferBuiltins[] = {
    {"vertex_create_buffer", F_CreateBuffer, 0, 0},
    {"vertex_create_buffer_ext", F_CreateBufferExt, 1, 0},
    {"vertex_delete_buffer", F_DeleteBuffer, 1, 0},
    {"vertex_begin", F_Begin, 2, 0},
    {"vertex_end", F_End, 1, 0},
    {"vertex_get_number", F_GetNumber, 1, 0},
    {"vertex_get_buffer_size", F_GetBufferSize, 1, 0},
    {"vertex_create_buffer_from_buffer", F_FromBuffer, 2, 0},
    {"vertex_create_buffer_from_buffer_ext", F_FromBufferExt, 4, 0},
};

} // namespace

void InitVertexBufferFunctions()
{
    // The element writers are registered along with this table, so one call at start-up makes the
    // whole begin, write, end sequence available.
    Code_Function_AddTable(kVertexBufferBuiltins);
    VertexWriters_Register();
}
