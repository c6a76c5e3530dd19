// Result helpers shared by the built-in families.
#include "runner/builtins/BuiltinDefine.h"

#include <cstring>

#include "runner/core/ArgFetch.h"

void Builtin_SetStringBytes(ScriptValue& result, const char* bytes, int32_t length)
{
    // The old value goes before the copy is made, so bytes must not point into text that only
    // result keeps alive.
    Value_Release(&result);
    RefString* holder = RefString_CreateBuffer(length);
    // A length of 0 skips the copy, so bytes may then be null.
    if (length > 0) memcpy(holder->text, bytes, static_cast<size_t>(length));
    holder->length = length;
    result.str = holder;
    result.flags = 0;
    result.kind = VALUE_STRING;
}


const char* Builtin_TextArg(const ScriptValue* args, int n)
{
    // Undefined is answered here because the fetcher would raise its argument-type error for it.
    if (args[n].Kind() == VALUE_UNDEFINED) return "";
    const char* text = Arg_GetString(args, n);
    return text ? text : "";
}
