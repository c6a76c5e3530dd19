// Property descriptors as script objects ("value", "writable", "enumerable", "configurable", "get", "set").
#pragma once
#include "runner/core/ScriptValue.h"

// 1 when `value` is not an object or names an impossible descriptor; 0 with `out` the one-value descriptor.
int JS_ToPropertyDescriptor(ScriptValue* out, ScriptValue* value);
// Undefined for no descriptor, else a plain object with the descriptor's fields.
void JS_FromPropertyDescriptor(ScriptValue* out, const ScriptValue* descriptor);
