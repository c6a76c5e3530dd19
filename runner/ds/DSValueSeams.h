// What the containers ask of the value conversions and of the collector.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// A value read as a real by the argument fetch, reported as argument 1 of the running built-in.
double DS_ArgReal(const ScriptValue* v);
// A value read as a real the way the value conversion does ("REAL argument incorrect type %d").
double DS_ValueToReal(const ScriptValue* v);

// The collector's marking of one value (objects and object references); installed by the collector.
using DSMarkValueHook = void (*)(const ScriptValue* value, void* markTable, int32_t tableSize);
void DS_SetMarkValueHook(DSMarkValueHook hook);
void DS_MarkValue(const ScriptValue* value, void* markTable, int32_t tableSize);
