// Conversion built-ins between value kinds, the real-comparison tolerance, and a value's text as a new text.
#include <cmath>
#include <cstring>

#include "runner/builtins/MathBuiltins.h"
#include "runner/core/Utf8.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/ValueText.h"


char* Value_ToNewText(ScriptValue* value)
{
    TextBuffer buffer{};
    Value_ToText(&buffer, value);
    const char* text = buffer.start ? buffer.start : "";
    size_t n = strlen(text);
    char* out = String_Allocate(static_cast<int32_t>(n + 1));
    memcpy(out, text, n + 1);
    TextBuffer_Free(&buffer);
    return out;
}

VEXA_BUILTIN(F_Real) { Value_SetReal(&result, Value_ToReal(&args[0])); }

VEXA_BUILTIN(F_String)
{
    char* text = Value_ToNewText(&args[0]);
    Value_SetString(&result, text);
    Code_Free(text);
}

VEXA_BUILTIN(F_Int64)
{
    int64_t v = Value_ToInt64(&args[0]);
    Value_Release(&result);
    result.i64 = v;
    result.flags = 0;
    result.kind = VALUE_INT64;
}

VEXA_BUILTIN(F_Ptr)
{
    int64_t v = Value_ToPointer(&args[0]);
    Value_Release(&result);
    result.ptr = reinterpret_cast<void*>(static_cast<intptr_t>(v));
    result.flags = 0; // not owned: releasing the result deletes nothing
    result.kind = VALUE_PTR;
}

VEXA_BUILTIN(F_MathSetEpsilon)
{
    double e = Arg_GetReal(args, 0);
    if (!(e >= 0.0 && e < 1.0)) return; // negative, NaN and 1 or more change nothing
    g_Builtins.mathEpsilon = e == 0.0 ? 1e-11 : e;
}

VEXA_BUILTIN(F_MathGetEpsilon) { Value_SetReal(&result, g_Builtins.mathEpsilon); }
