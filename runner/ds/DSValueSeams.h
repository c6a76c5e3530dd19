// What the containers ask of the value conversions.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// A value read as a real by the argument fetch, reported as argument 1 of the running built-in.
double DS_ArgReal(const ScriptValue* v);
// A value read as a real the way the value conversion does ("REAL argument incorrect type %d").
double DS_ValueToReal(const ScriptValue* v);
