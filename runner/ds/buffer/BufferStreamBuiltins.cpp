// Built-ins over the buffer table and the stream operations: create, delete, write, read, peek, poke, seek...
#include <cstdint>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferBuiltins.h"
#include "runner/ds/buffer/BufferTable.h"

namespace {

// Gives scripts the buffer table and the value-by-value operations on a buffer. Most functions set
// a default result first, then check argc, look up the buffer and call its method, so an early
// return leaves that default: -1 for an index, code or position, 0 for a value. A bad index is
// reported as a non-fatal error, but delete and exists pass over it silently.
constexpr const char* kIllegalIndex = "Illegal Buffer Index";

// The buffer named by argument `n`; a bad index reports `message` (when given) and gives null.
IBuffer* BufferArg(ScriptValue* args, int n, const char* message = kIllegalIndex)
{
    IBuffer* buffer = Buffer_Get(Arg_GetInt32(args, n));
    if (!buffer && message) Error_ReportRuntime(message, false);
    return buffer;
}

} // namespace

BUFFER_BUILTIN(F_BUFFER_Create)
{
    Value_SetReal(&result, -1.0);
    if (argc < 3) return;
    int32_t size = Arg_GetInt32(args, 0);
    int32_t type = Arg_GetInt32(args, 1);
    int32_t alignment = Arg_GetInt32(args, 2);
    // Size and alignment are checked here because Buffer_Create itself checks only the type.
    if (size <= 0) {
        Error_ReportRuntime("buffer_create: Illegal size", false);
        return;
    }
    if (alignment < 1 || alignment > 1024) {
        Error_ReportRuntime("buffer_create: Illegal alignment size", false);
        return;
    }
    // An unknown type also ends as -1, which Buffer_Create returns after raising its own error.
    Value_SetReal(&result, Buffer_Create(size, type, alignment));
}

BUFFER_BUILTIN(F_BUFFER_Delete)
{
    if (argc < 1) return;
    int32_t index = Arg_GetInt32(args, 0);
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) return;
    // This check lives only here; Buffer_Delete frees the slot whatever the use count is.
    if (buffer->useCount > 0) {
        Error_ReportRuntime("Cannot delete buffer, it's in use", false);
        return;
    }
    Buffer_Delete(index);
}

BUFFER_BUILTIN(F_BUFFER_Write)
{
    Value_SetReal(&result, -1.0);
    if (argc < 3) return;
    Value_SetReal(&result, Buffer_WriteValue(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), &args[2]));
}

BUFFER_BUILTIN(F_BUFFER_Read)
{
    Value_SetReal(&result, 0.0);
    if (argc < 2) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (!buffer) return;
    // Read fills a local value, so that its failure mark never reaches the script.
    ScriptValue value = Value_MakeReal(0.0);
    int32_t code = buffer->Read(Arg_GetInt32(args, 1), &value);
    // Both signs are needed: -3.0 alone may be a number that was stored in the buffer, and the
    // code alone does not say that the read was out of range. The result keeps the 0 set at the
    // start.
    if (code == -1 && value.Kind() == VALUE_REAL && value.real == -3.0) {
        Error_ReportRuntime("Attempting to read from outside the buffer, returning 0", false);
        Value_Free(&value);
        return;
    }
    // The old result is released before it is overwritten. After the plain copy below, value must
    // not be freed, because both would name the same contents.
    Value_Free(&result);
    result = value; // the result takes over what the value holds
}

BUFFER_BUILTIN(F_BUFFER_Peek)
{
    Value_SetReal(&result, 0.0);
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    // Peek writes straight into the result.
    if (buffer) buffer->Peek(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), &result);
}

BUFFER_BUILTIN(F_BUFFER_Poke)
{
    if (argc < 4) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Poke(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), &args[3]);
}

BUFFER_BUILTIN(F_BUFFER_Seek)
{
    Value_SetReal(&result, -1.0);
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) Value_SetReal(&result, buffer->Seek(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2)));
}

BUFFER_BUILTIN(F_BUFFER_Tell)
{
    Value_SetReal(&result, -1.0);
    if (argc < 1) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) Value_SetReal(&result, buffer->position);
}

BUFFER_BUILTIN(F_BUFFER_Get_Size)
{
    Value_SetReal(&result, -1.0);
    if (argc < 1) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) Value_SetReal(&result, buffer->size);
}

BUFFER_BUILTIN(F_BUFFER_Resize)
{
    if (argc < 2) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Resize(Arg_GetInt32(args, 1));
}

BUFFER_BUILTIN(F_BUFFER_Exists)
{
    // The lookup is made directly, because BufferArg would report an error for the very case this
    // function is asked about.
    Value_SetReal(&result, argc >= 1 && Buffer_Get(Arg_GetInt32(args, 0)) ? 1.0 : 0.0);
}

BUFFER_BUILTIN(F_BUFFER_Sizeof)
{
    Value_SetReal(&result, argc >= 1 ? Buffer_SizeOfType(Arg_GetInt32(args, 0)) : 0);
}

BUFFER_BUILTIN(F_BUFFER_Get_Address)
{
    if (argc < 1) return;
    IBuffer* buffer = BufferArg(args, 0, "buffer_get_address: Illegal Buffer Index");
    if (!buffer) return;
    // The result becomes a pointer by setting its kind and field by hand, so what it held is freed
    // first.
    Value_Free(&result);
    result.kind = VALUE_PTR;
    // The use count is not raised, so buffer_delete still goes through while a script holds this
    // pointer.
    result.ptr = buffer->GetData();
}
