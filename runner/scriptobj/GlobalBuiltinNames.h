// The built-in variables that belong to the game rather than to an instance: in name-keyed mode they are
// reached through the `kv` object, and new instances carry accessor properties only for the others.
#pragma once

bool JS_IsGlobalBuiltinVariableName(const char* name);
