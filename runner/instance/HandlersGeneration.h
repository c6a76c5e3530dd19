// The handler generation: it changes whenever a handler lookup could answer differently (an event made or
// bound, a parent set, an object added, removed or cleared, the event lists rebuilt).
#pragma once
#include <cstdint>

#include "runner/core/EventEpoch.h"

extern EpochWord<uint64_t> g_HandlersGeneration; // Object_NoteHandlersChanged's to change
inline uint64_t Object_HandlersGeneration() { return g_HandlersGeneration; }
