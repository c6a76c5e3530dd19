// The containers' reads of values as reals, and the collector's mark hook.
#include "runner/ds/DSValueSeams.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ValueConversion.h"

namespace {
DSMarkValueHook g_MarkHook = nullptr;
} // namespace

// A cell or value read as argument 1 of the running built-in.
double DS_ArgReal(const ScriptValue* v) { return Arg_GetReal(v, 0); }

double DS_ValueToReal(const ScriptValue* v) { return Value_ToReal(const_cast<ScriptValue*>(v)); }

void DS_SetMarkValueHook(DSMarkValueHook hook) { g_MarkHook = hook; }

void DS_MarkValue(const ScriptValue* value, void* markTable, int32_t tableSize)
{
    if (g_MarkHook) g_MarkHook(value, markTable, tableSize);
}
