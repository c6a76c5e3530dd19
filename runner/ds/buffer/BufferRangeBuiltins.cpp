// Built-ins over the range operations: save and load, copy, fill, digests and Base64.
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/buffer/BufferBuiltins.h"
#include "runner/ds/buffer/BufferTable.h"

namespace {

// Checks the argument count, looks up the buffer and hands the range work to IBuffer methods.
// Built-ins that take a buffer index go through this lookup, apart from copy, which needs two
// buffers and has its own message. Load and Base64 decode instead make a new buffer through
// NewFilledBuffer and return its index. The values returned by Save, and by Load and Base64Decode
// on an existing buffer, are dropped, so a script gets no failure code from those calls.
IBuffer* BufferArg(ScriptValue* args, int n)
{
    IBuffer* buffer = Buffer_Get(Arg_GetInt32(args, n));
    if (!buffer) Error_ReportRuntime("Illegal Buffer Index", false);
    return buffer;
}

// A new grow buffer filled by `fill`; its index, or -1 (and the buffer deleted) when `fill` fails.
template <typename Fill>
void NewFilledBuffer(ScriptValue& result, Fill fill)
{
    // The result is -1 until the fill has succeeded, so the failure path only has to delete the
    // buffer.
    Value_SetReal(&result, -1.0);
    int32_t index = Buffer_CreateEmpty();
    // The buffer must already be in the table here, because the fill works on the pointer that the
    // index gives.
    if (fill(Buffer_Get(index)) == 0) {
        Error_ReportRuntime("Cannot load buffer file", false);
        Buffer_Delete(index);
        return;
    }
    Value_SetReal(&result, index);
}

} // namespace

BUFFER_BUILTIN(F_BUFFER_Save)
{
    Value_SetReal(&result, 0.0);
    // The count is checked before the arguments are read, since args holds only argc values.
    if (argc < 2) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Save(Arg_GetString(args, 1), 0, -1);
}

BUFFER_BUILTIN(F_BUFFER_Save_Ext)
{
    if (argc < 4) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Save(Arg_GetString(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3));
}

BUFFER_BUILTIN(F_BUFFER_Load)
{
    if (argc < 1) return;
    const char* name = Arg_GetString(args, 0);
    // The name is fetched outside the lambda and captured as a bare pointer; that works because
    // the lambda runs before this call returns.
    NewFilledBuffer(result, [name](IBuffer* buffer) { return buffer->Load(name, 0, -1, 0); });
}

BUFFER_BUILTIN(F_BUFFER_Load_Ext)
{
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Load(Arg_GetString(args, 1), 0, -1, Arg_GetInt32(args, 2));
}

BUFFER_BUILTIN(F_BUFFER_Load_Partial)
{
    if (argc < 5) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer)
        buffer->Load(Arg_GetString(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4));
}

BUFFER_BUILTIN(F_BUFFER_Copy)
{
    Value_SetReal(&result, 0.0);
    if (argc < 5) return;
    int32_t sourceIndex = Arg_GetInt32(args, 0);
    int32_t destinationIndex = Arg_GetInt32(args, 3);
    IBuffer* source = Buffer_Get(sourceIndex);
    IBuffer* destination = Buffer_Get(destinationIndex);
    // One message covers a bad source as well as a bad destination.
    if (!source || !destination) {
        Error_ReportRuntime("Illegal Source Buffer Index", false);
        return;
    }
    // The pointers are compared after the null check, so two bad indexes get the index message and
    // not this one.
    if (source == destination) {
        Error_ReportRuntime("Source and Destination buffers can't be the same", false);
        return;
    }
    source->Copy(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), destination, Arg_GetInt32(args, 4));
}

BUFFER_BUILTIN(F_BUFFER_Fill)
{
    if (argc < 5) return;
    IBuffer* buffer = BufferArg(args, 0);
    // The script passes offset, type, value, size, but Fill wants the count second, hence argument
    // 4 before argument 2. Stride 0 puts the copies on the alignment grid and the last flag zeroes
    // the gaps: a one-byte value over 8 bytes from offset 0 at alignment 4 lands at 0 and 4, and
    // bytes 1-3 and 5-7 become 0.
    if (buffer) buffer->Fill(Arg_GetInt32(args, 1), Arg_GetInt32(args, 4), Arg_GetInt32(args, 2), &args[3], 0, true);
}

BUFFER_BUILTIN(F_BUFFER_MD5)
{
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    // MD5 leaves the result untouched for a buffer of size 0, whereas SHA1 below still sets the
    // digest of no bytes.
    if (buffer) buffer->MD5(&result, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2));
}

BUFFER_BUILTIN(F_BUFFER_SHA1)
{
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->SHA1(&result, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2));
}

BUFFER_BUILTIN(F_BUFFER_Base64_Encode)
{
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Base64Encode(&result, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2));
}

BUFFER_BUILTIN(F_BUFFER_Base64_Decode)
{
    if (argc < 1) return;
    const char* text = Arg_GetString(args, 0);
    // The fill gives 0 for a null text, an oversized one or a failed allocation. An empty text
    // still makes a buffer.
    NewFilledBuffer(result, [text](IBuffer* buffer) { return buffer->Base64Decode(text, 0, -1); });
}

BUFFER_BUILTIN(F_BUFFER_Base64_Decode_Ext)
{
    if (argc < 3) return;
    IBuffer* buffer = BufferArg(args, 0);
    if (buffer) buffer->Base64Decode(Arg_GetString(args, 1), Arg_GetInt32(args, 2), -1);
}
