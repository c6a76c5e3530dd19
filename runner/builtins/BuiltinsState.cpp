// The built-in families' mutable state and its reset.
#include "runner/builtins/BuiltinsState.h"

BuiltinSettings g_BuiltinSettings; // state: Builtins_Reset assigns it fresh

void Builtins_Reset() { g_BuiltinSettings = BuiltinSettings{}; }
