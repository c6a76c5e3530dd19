// The built-in families' mutable state and its reset.
#include "runner/builtins/BuiltinsState.h"

BuiltinSettings g_BuiltinSettings;

void Builtins_Reset() { g_BuiltinSettings = BuiltinSettings{}; }
