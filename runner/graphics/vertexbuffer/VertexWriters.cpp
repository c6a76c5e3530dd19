// The element writers of vertex buffers: the validating set (any element order within a vertex, every
// argument checked) and the fast set of release mode (elements appended in format order), with submit and
// freeze of each set. The fast set skips the argument and order checks but still refuses a bad buffer and
// never writes past the data.
#include "runner/graphics/vertexbuffer/VertexWriters.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"

#include <cstring>

namespace {

// Turns script calls into bytes in a vertex buffer. Each writer builtin reads its values from
// args, where slot 0 is the buffer, packs them and hands them to ValidatingWrite or FastWrite.
// Both raise vertexCount when a vertex is complete, but they track progress differently: the
// validating path keeps writePosition at the vertex's start and marks elements in writtenMask,
// while the fast path moves writePosition past each element and counts elementsWritten. A vertex
// begun with one set therefore cannot be finished with the other.
void Fatal(const char* message) { Error_ReportRuntime(message, true); }

// The buffer a validating writer may write to, or null after reporting why not.
VertexBuffer* WritableBuffer(const ScriptValue* args, const VertexFormat** format)
{
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer || buffer->frozen) {
        Fatal("VERTEX BUILDER: Illegal vertex buffer specified.");
        return nullptr;
    }
    *format = VertexFormat_Get(buffer->writing);
    if (!*format) {
        Fatal("VERTEX BUILDER: Must use vertex_begin() before writing to buffer");
        return nullptr;
    }
    return buffer;
}

// usage 0: any usage.
void ValidatingWrite(int argc, int wantArgs, const ScriptValue* args, int usage, int type, const void* bytes,
                     int size)
{
    if (argc != wantArgs) {
        Fatal("VERTEX BUILDER: Illegal argument count");
        return;
    }
    const VertexFormat* format = nullptr;
    VertexBuffer* buffer = WritableBuffer(args, &format);
    if (!buffer) return;
    // Space for the whole vertex is reserved when its first element arrives; later elements find
    // writtenMask non-zero and rely on that room. On failure nothing has been marked or moved.
    if (buffer->writtenMask == 0 && !VertexBuffer_Reserve(buffer, format->vertexSize, format->vertexSize)) return;
    const VertexElement* target = nullptr;
    bool matched = false;
    // Takes the first unwritten element that fits, so repeated elements fill in format order: with
    // two Float2 texture coordinates, the second vertex_texcoord passes over the first, already
    // marked. matched tells a type the format lacks from one whose elements are all written.
    for (int i = 0; i < format->count; ++i) {
        const VertexElement& e = format->elements[i];
        if (e.type != type || (usage != 0 && e.usage != usage)) continue;
        matched = true;
        if (!(buffer->writtenMask & e.bit)) {
            target = &e;
            break;
        }
    }
    if (!matched) {
        Fatal("VERTEX BUILDER: Vertex format does not contain selected type.\n\n");
        return;
    }
    if (!target) {
        Fatal("VERTEX BUILDER: element already written, must write the whole vertex first\n\n");
        return;
    }
    // Offsets count from the vertex's start, which is what permits any order: in a vertex starting
    // at byte 24, an element at offset 8 goes to byte 32. The 64-bit sum cannot wrap before the
    // capacity test.
    int64_t at = int64_t(buffer->writePosition) + target->offset;
    if (at + size > buffer->capacity) return;
    std::memcpy(buffer->data + at, bytes, size_t(size));
    buffer->writtenMask |= target->bit;
    // Clearing the mask makes the next call start a new vertex, and only now does writePosition
    // move, by a whole vertex.
    if (buffer->writtenMask == format->mask) {
        buffer->writtenMask = 0;
        ++buffer->vertexCount;
        buffer->writePosition += format->vertexSize;
    }
}

// Appends without looking at type or offset, so the order of the calls decides the layout. With a
// position of 8 bytes and a colour of 4, the position goes to byte 0 and the colour to byte 8; the
// count then reaches 2 and the vertex closes with writePosition at 12.
void FastWrite(const ScriptValue* args, const void* bytes, int size)
{
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer || buffer->frozen || !buffer->data) return;
    const VertexFormat* format = VertexFormat_Get(buffer->writing);
    if (!format || !VertexBuffer_Reserve(buffer, size, format->vertexSize)) return;
    std::memcpy(buffer->data + buffer->writePosition, bytes, size_t(size));
    buffer->writePosition += size;
    if (++buffer->elementsWritten >= buffer->elementCount) {
        buffer->elementsWritten = 0;
        ++buffer->vertexCount;
    }
}

struct Floats {
    float v[4];
    int   n;
};

Floats ReadFloats(const ScriptValue* args, int first, int n)
{
    Floats f{{0, 0, 0, 0}, n};
    for (int i = 0; i < n; ++i) f.v[i] = Arg_GetFloat(args, first + i);
    return f;
}

// Puts alpha on top and exchanges the lowest and third bytes of the colour. Colour 0x0000FF with
// alpha 0.5 gives 127.5, cut to 0x7F, and so 0x7FFF0000. Alpha below 0 becomes 0 and alpha of 1 or
// more becomes 255, so neither spills out of its byte.
uint32_t ColourValue(const ScriptValue* args)
{
    uint32_t c = uint32_t(Arg_GetInt32(args, 1));
    double alpha = Arg_GetReal(args, 2) * 255.0;
    uint32_t a = alpha < 0 ? 0u : alpha >= 255.0 ? 255u : uint32_t(alpha);
    return (a << 24) | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The first value lands in the lowest byte: 1, 2, 3, 4 gives 0x04030201. Only the low 8 bits
// count, so 256 becomes 0 and -1 becomes 255.
uint32_t UByte4Value(const ScriptValue* args)
{
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= (uint32_t(Arg_GetInt32(args, 1 + i)) & 0xFF) << (8 * i);
    return out;
}

// Makes both versions of a float writer. The type must hold exactly count floats, as count * 4
// bytes are copied; count + 1 allows for the buffer argument.
#define FLOAT_WRITER(name, usage, type, count)                                                          \
    GFX_BUILTIN(name##_Checked)                                                                         \
    {                                                                                                   \
        Floats f = ReadFloats(args, 1, count);                                                          \
        ValidatingWrite(argc, count + 1, args, usage, type, f.v, count * 4);                            \
        Value_SetReal(&result, 0);                                                                      \
    }                                                                                                   \
    GFX_BUILTIN(name##_Fast)                                                                            \
    {                                                                                                   \
        Floats f = ReadFloats(args, 1, count);                                                          \
        FastWrite(args, f.v, count * 4);                                                                \
        Value_SetReal(&result, 0);                                                                      \
    }

FLOAT_WRITER(F_Position, VF_UsagePosition, VF_Float2, 2)
FLOAT_WRITER(F_Position3D, VF_UsagePosition, VF_Float3, 3)
FLOAT_WRITER(F_TexCoord, VF_UsageTexCoord, VF_Float2, 2)
FLOAT_WRITER(F_Normal, VF_UsageNormal, VF_Float3, 3)
FLOAT_WRITER(F_Float1, 0, VF_Float1, 1)
FLOAT_WRITER(F_Float2, 0, VF_Float2, 2)
FLOAT_WRITER(F_Float3, 0, VF_Float3, 3)
FLOAT_WRITER(F_Float4, 0, VF_Float4, 4)

GFX_BUILTIN(F_Colour_Checked)
{
    uint32_t value = ColourValue(args);
    ValidatingWrite(argc, 3, args, VF_UsageColour, VF_Colour, &value, 4);
    Value_SetReal(&result, 0);
}
GFX_BUILTIN(F_Colour_Fast)
{
    uint32_t value = ColourValue(args);
    FastWrite(args, &value, 4);
    Value_SetReal(&result, 0);
}
GFX_BUILTIN(F_Argb_Checked)
{
    // Stored as given: alpha is already in the value and no bytes are exchanged, unlike in
    // ColourValue.
    uint32_t value = Arg_GetUInt32(args, 1);
    ValidatingWrite(argc, 2, args, VF_UsageColour, VF_Colour, &value, 4);
    Value_SetReal(&result, 0);
}
GFX_BUILTIN(F_Argb_Fast)
{
    uint32_t value = Arg_GetUInt32(args, 1);
    FastWrite(args, &value, 4);
    Value_SetReal(&result, 0);
}
GFX_BUILTIN(F_UByte4_Checked)
{
    uint32_t value = UByte4Value(args);
    ValidatingWrite(argc, 5, args, 0, VF_UByte4, &value, 4);
    Value_SetReal(&result, 0);
}
GFX_BUILTIN(F_UByte4_Fast)
{
    uint32_t value = UByte4Value(args);
    FastWrite(args, &value, 4);
    Value_SetReal(&result, 0);
}

GFX_BUILTIN(F_Submit_Checked)
{
    if (argc != 3) return Fatal("vertex_submit: Illegal argument count");
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer) return Fatal("vertex_submit: Illegal vertex buffer specified.");
    if (!buffer->frozen && !VertexFormat_Get(buffer->contents))
        return Fatal("vertex_submit: Must finish with vertex_end() before submitting.");
    int type = Arg_GetInt32(args, 1);
    // Type 6 is accepted only while the buffer is not frozen.
    if (type < 1 || type > (buffer->frozen ? 5 : 6)) return Fatal("vertex_submit: Primitive type error.");
    VertexBuffer_Submit(buffer, type, Arg_GetInt64(args, 2));
}
GFX_BUILTIN(F_Submit_Fast)
{
    VertexBuffer_Submit(VertexBuffer_Get(Arg_GetInt32(args, 0)), Arg_GetInt32(args, 1), Arg_GetInt64(args, 2));
}

GFX_BUILTIN(F_Freeze_Checked)
{
    if (argc != 1) return Fatal("vertex_freeze: Illegal argument count");
    VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0));
    if (!buffer || buffer->frozen) return Fatal("vertex_freeze: Illegal vertex buffer specified.");
    // A buffer still being written, or never finished, has no format of its contents to freeze with.
    if (buffer->writing >= 0 || !VertexFormat_Get(buffer->contents))
        return Fatal("vertex_freeze: must end the vertex builder first");
    VertexBuffer_Freeze(buffer);
}
GFX_BUILTIN(F_Freeze_Fast)
{
    if (VertexBuffer* buffer = VertexBuffer_Get(Arg_GetInt32(args, 0))) VertexBuffer_Freeze(buffer);
}

// argumentCount includes the buffer and has to agree with the count the checked function tests:
// vertex_ubyte4 has 5, the buffer and four values.
struct WriterPair {
    const char*     name;
    BuiltinFunction checked, fast;
    int             argumentCount;
};

const WriterPair kWriters[] = {
    {"vertex_position", F_Position_Checked, F_Position_Fast, 3},
    {"vertex_position_3d", F_Position3D_Checked, F_Position3D_Fast, 4},
    {"vertex_colour", F_Colour_Checked, F_Colour_Fast, 3},
    {"vertex_argb", F_Argb_Checked, F_Argb_Fast, 2},
    {"vertex_texcoord", F_TexCoord_Checked, F_TexCoord_Fast, 3},
    {"vertex_normal", F_Normal_Checked, F_Normal_Fast, 4},
    {"vertex_float1", F_Float1_Checked, F_Float1_Fast, 2},
    {"vertex_float2", F_Float2_Checked, F_Float2_Fast, 3},
    {"vertex_float3", F_Float3_Checked, F_Float3_Fast, 4},
    {"vertex_float4", F_Float4_Checked, F_Float4_Fast, 5},
    {"vertex_ubyte4", F_UByte4_Checked, F_UByte4_Fast, 5},
    {"vertex_submit", F_Submit_Checked, F_Submit_Fast, 3},
    {"vertex_freeze", F_Freeze_Checked, F_Freeze_Fast, 1},
};

} // namespace

void VertexWriters_Register()
{
    for (const WriterPair& w : kWriters) Code_Function_Add(w.name, w.checked, w.argumentCount, 0);
}

// Changes the function behind each name in the table, submit and freeze included, so the sets are
// not mixed. It replaces entries that VertexWriters_Register has added.
void VertexBuffer_SelectWriters(bool validating)
{
    for (const WriterPair& w : kWriters) Code_Function_Replace(w.name, validating ? w.checked : w.fast);
}
