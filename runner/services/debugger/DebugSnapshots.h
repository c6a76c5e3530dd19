// The debugger's snapshots of the game: globals, an instance's variables and built-ins, locals, the call
// stack, the room's instances, and the running and paused updates assembled from them.
#pragma once
#include <cstdint>

#include "runner/core/ByteWriter.h"

class CInstance;

// Section bits of the pause-state request.
enum DebugSectionBits : int32_t {
    DEBUG_BIT_INSTANCES = 1 << 0,
    DEBUG_BIT_RENDER_STATES = 1 << 1,
    DEBUG_BIT_TEXTURES = 1 << 2,
    DEBUG_BIT_GLOBALS = 1 << 3,
    DEBUG_BIT_LOCALS = 1 << 4,
    DEBUG_BIT_SELF = 1 << 5,
    DEBUG_BIT_CALL_STACK = 1 << 6,
};

void Debug_WriteGlobals(ByteWriter& out, bool enabled);
void Debug_WriteInstanceVariables(ByteWriter& out, CInstance* instance, int32_t idBase, bool enabled);
// The running interpreter frame's locals; the count 0 when no run is current.
void Debug_WriteLocals(ByteWriter& out, int32_t idBase, bool enabled);
// The current arguments, then one entry per script call of the running frame, innermost first.
void Debug_WriteCallStack(ByteWriter& out, bool enabled);
void Debug_WriteRoomInstances(ByteWriter& out, bool enabled);
// Built-in properties in their fixed order, then the instance's own variables.
void Debug_WriteInstance(ByteWriter& out, CInstance* instance);

void Debug_WriteRunningUpdate(ByteWriter& out, int32_t flags);
void Debug_WritePausedUpdate(ByteWriter& out, int32_t flags);
