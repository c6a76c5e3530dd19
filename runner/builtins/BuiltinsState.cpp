// The built-in families' mutable state and its reset.
#include "runner/builtins/BuiltinsState.h"

BuiltinsState g_Builtins; // state: Builtins_Reset assigns it fresh

void Builtins_Reset() { g_Builtins = BuiltinsState{}; }
