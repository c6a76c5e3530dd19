// What the debugger link asks of the libraries above it, and the handles of code objects.
#pragma once
#include <cstdint>

#include "runner/core/ByteWriter.h"

struct DebugWatch;
struct ScriptValue;

constexpr uint64_t kCodeHandleTag = 0xC000000000000000ull;
// The 64-bit handle of a code object's bytecode (0 for none); a breakpoint position adds a byte offset.
uint64_t Debug_CodeHandle(int32_t codeIndex);

struct DebugUpCalls {
    // The rooms' creation code for the game structure (rooms are the shell's): u32 room count, then per room.
    void (*writeRoomCode)(ByteWriter& out) = nullptr;
    // Runs a linked watch; none: watches are not evaluated.
    bool (*runWatch)(const DebugWatch& watch, ScriptValue* out) = nullptr;
};
extern DebugUpCalls g_DebugUpCalls;
