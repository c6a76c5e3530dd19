// The effects library's one up-call table: the running room's layers belong to the rooms library above it.
#pragma once
#include <cstdint>

struct EffectsUpCalls {
    // A particle system joins a dynamic layer of the running room at its depth (newer data format; the
    // element id, -1 for none), and leaves it.
    int32_t (*joinLayer)(int32_t system, float depth) = nullptr;
    void (*leaveLayer)(int32_t element) = nullptr;
};
extern EffectsUpCalls g_EffectsUpCalls;
