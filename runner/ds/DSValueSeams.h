// What the data structures ask of the value conversions and the collector, behind a seam until those land.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// A value read as a real the way the argument fetch does (argument n, 0-based, names it in the error).
double DS_ArgReal(const ScriptValue* v, int32_t n);
// A value read as a real the way the value conversion does ("REAL argument incorrect type %d").
double DS_ValueToReal(const ScriptValue* v);

// The collector's marking of one value; installed by the collector, nothing marks without it.
using DSMarkValueHook = void (*)(const ScriptValue* value, void* markTable, int32_t tableSize);
void DS_SetMarkValueHook(DSMarkValueHook hook);
void DS_MarkValue(const ScriptValue* value, void* markTable, int32_t tableSize);

// The name of the built-in now running, for argument errors (set by the data-structure built-ins).
extern const char* g_DSRunningBuiltin;
