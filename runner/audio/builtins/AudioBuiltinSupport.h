// What every audio_* built-in shares: the "-noaudio" gate, the fetches and the result conversions.
#pragma once
#include <cstdint>

#include "runner/audio/AudioState.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"

namespace audiobuiltins {

inline int32_t Int(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
inline float Real(const ScriptValue* a, int i) { return float(Arg_GetReal(a, i)); }
inline float Single(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
inline void SetReal(ScriptValue& r, double v) { Value_SetReal(&r, v); }
// Masks come back unsigned: all 32 bits set reads as 4294967295.
inline void SetMask(ScriptValue& r, int32_t mask) { Value_SetReal(&r, double(uint32_t(mask))); }

} // namespace audiobuiltins

// A built-in body that runs only with audio on: under "-noaudio" the result stays undefined and nothing
// is fetched, called or printed. `r` is the result, `a` the arguments.
#define AUDIO_BUILTIN(...)                                                                                    \
    []([[maybe_unused]] ScriptValue& r, CInstance*, CInstance*, int, [[maybe_unused]] ScriptValue* a) {      \
        if (g_Audio.disabled) return;                                                                         \
        __VA_ARGS__                                                                                           \
    }

// A built-in whose answer is a real: the result turns real (0) before the fetches, then takes the answer.
#define AUDIO_REAL(...) AUDIO_BUILTIN(SetReal(r, 0); SetReal(r, double(__VA_ARGS__));)

// The audio_* families, each with its own table.
void InitAudioPlaybackFunctions();
void InitAudioSpatialFunctions();
void InitAudioGroupFunctions();
