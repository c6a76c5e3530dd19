// Text support: '#' line breaks, UTF-16 to narrow copies and environment variables.
#pragma once
#include <cstdint>

// Rewrites the UTF-8 text in place: each '#' becomes a carriage return, and a backslash right before a '#'
// becomes that '#' (an escaped '#'). Returns the number of characters written.
int   Text_HashToNewline(char* text);
// A new zero-terminated text (free with MemoryManager_Free) of the low byte of every UTF-16 unit; null for null.
char* Text_WideToNarrow(const uint16_t* text);
// The variable's value as a new UTF-8 text (free with MemoryManager_Free), or null when it is not set.
char* Platform_GetEnvironmentVariable(const char* name);
// A platform hook that answers false (asynchronous buffer save and load, vertex formats).
bool  Stub_ReturnFalse();
