// Local forms of the value conversions the containers use, and the collector's mark hook.
#include "runner/ds/DSValueSeams.h"

#include <cstdlib>

#include "runner/core/RuntimeError.h"

const char* g_DSRunningBuiltin = "<unknown>";

namespace {
DSMarkValueHook g_MarkHook = nullptr;

double TextToReal(const ScriptValue* v)
{
    const char* text = Value_GetStringText(v);
    return text ? strtod(text, nullptr) : 0.0;
}
} // namespace

double DS_ArgReal(const ScriptValue* v, int32_t n)
{
    switch (v->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL:
        return v->real;
    case VALUE_INT32:
        return v->i32;
    case VALUE_INT64:
        return static_cast<double>(v->i64);
    case VALUE_STRING:
        return TextToReal(v);
    default:
        Code_RuntimeError("%s argument %d incorrect type (%d) expecting a Number (QZLR)", g_DSRunningBuiltin, n + 1,
                          static_cast<int>(v->Kind()));
        return 0.0;
    }
}

double DS_ValueToReal(const ScriptValue* v)
{
    switch (v->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL:
        return v->real;
    case VALUE_INT32:
        return v->i32;
    case VALUE_INT64:
        return static_cast<double>(v->i64);
    case VALUE_STRING:
        return TextToReal(v);
    case VALUE_UNDEFINED:
        return 0.0;
    case VALUE_UNSET:
        Code_RuntimeError("REAL argument is unset");
        return 0.0;
    default:
        Code_RuntimeError("REAL argument incorrect type %d", static_cast<int>(v->Kind()));
        return 0.0;
    }
}

void DS_SetMarkValueHook(DSMarkValueHook hook) { g_MarkHook = hook; }

void DS_MarkValue(const ScriptValue* value, void* markTable, int32_t tableSize)
{
    if (g_MarkHook) g_MarkHook(value, markTable, tableSize);
}
