// The audio engine's lifetime (start, source pool, shut-down), the per-frame update and error reporting.
#pragma once
#include <cstdint>

// Starts the engine on the OpenAL context the sound back end made current; `backEnd` is kept.
void Audio_Init(void* backEnd);
void Audio_CreateSources(int32_t count);
void Audio_SetChannelNum(int32_t count);
void Audio_Shutdown();
void Audio_Tick();
// Prints a pending OpenAL error with the context text (or without one when null).
void Audio_CheckError(const char* context);
