// Comparisons of the object model: strict and abstract equality and the relational comparison.
#pragma once
#include "runner/core/ScriptValue.h"

bool JS_StrictEquals(const ScriptValue* x, const ScriptValue* y);
// Writes 1.0 or 0.0 into out's payload (the caller sets the kind); a failed conversion throws a TypeError.
int JS_AbstractEquals(ScriptValue* out, ScriptValue* x, ScriptValue* y);
// out: real 1.0 (x < y) or 0.0, or undefined when a NaN took part.
int JS_RelationalCompare(ScriptValue* out, ScriptValue* x, ScriptValue* y, bool leftFirst);
