// The asynchronous buffer built-ins: single saves and loads, groups and their options.
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/formats/BufferAsync.h"
#include "runner/formats/builtins/FileBuiltins.h"

namespace {

FILE_BUILTIN(F_BUFFER_Save_Async)
{
    // Set before the argument check, so a call with fewer than four arguments gives -1; otherwise
    // the queue's own return value replaces it.
    Value_SetReal(&result, -1.0);
    if (argc < 4) return;
    Value_SetReal(&result, AsyncSaveLoad_QueueSave(Arg_GetInt32(args, 0), Arg_GetString(args, 1),
                                                   Arg_GetInt32(args, 2), Arg_GetInt32(args, 3)));
}

FILE_BUILTIN(F_BUFFER_Load_Async)
{
    Value_SetReal(&result, -1.0);
    if (argc < 4) return;
    Value_SetReal(&result, AsyncSaveLoad_QueueLoad(Arg_GetInt32(args, 0), Arg_GetString(args, 1),
                                                   Arg_GetInt32(args, 2), Arg_GetInt32(args, 3)));
}

FILE_BUILTIN(F_BUFFER_Async_Group_Begin)
{
    // With no argument no group begins, and the result stays as the caller passed it.
    if (argc < 1) return;
    AsyncSaveLoad_BeginGroup(Arg_GetString(args, 0));
}

FILE_BUILTIN(F_BUFFER_Async_Group_End)
{
    Value_SetReal(&result, -1.0);
    Value_SetReal(&result, AsyncSaveLoad_EndGroup());
}

FILE_BUILTIN(F_BUFFER_Async_Group_Option)
{
    Value_SetReal(&result, 0.0);
    if (argc < 2) return;
    // The value's kind decides which form is passed on: a string "abc" goes as text "abc" with
    // number 0.0, a real 2 as null text with number 2.0.
    const char* text = args[1].Kind() == VALUE_STRING ? Arg_GetString(args, 1) : nullptr;
    double number = args[1].Kind() == VALUE_STRING ? 0.0 : Arg_GetReal(args, 1);
    Value_SetReal(&result, AsyncSaveLoad_SetOption(Arg_GetString(args, 0), text, number));
}

// The third column equals the argc minimum that the handler tests, so the two must change
// together; the group end reads no arguments and has no test.
const BuiltinRegistration kBufferAsyncBuiltins[] = {
    {"buffer_save_async", F_BUFFER_Save_Async, 4, 0},
    {"buffer_load_async", F_BUFFER_Load_Async, 4, 0},
    {"buffer_async_group_begin", F_BUFFER_Async_Group_Begin, 1, 0},
    {"buffer_async_group_end", F_BUFFER_Async_Group_End, 0, 0},
    {"buffer_async_group_option", F_BUFFER_Async_Group_Option, 2, 0},
};

} // namespace

// The handlers and the table have internal linkage, so this call is what hands them to the
// registry.
void InitBufferAsyncFunctions() { Code_Function_AddTable(kBufferAsyncBuiltins); }
