// The containers' reads of values as reals.
#include "runner/ds/DSValueSeams.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ValueConversion.h"

// A cell or value read as argument 1 of the running built-in.
double DS_ArgReal(const ScriptValue* v) { return Arg_GetReal(v, 0); }

double DS_ValueToReal(const ScriptValue* v) { return Value_ToReal(const_cast<ScriptValue*>(v)); }
