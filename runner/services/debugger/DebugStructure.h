// What the debugger link asks of the libraries above it, and the handles of code objects.
#pragma once
#include <cstdint>

#include "runner/core/ByteWriter.h"

struct VMBuffer;

constexpr uint64_t kCodeHandleTag = 0xC000000000000000ull;
// The 64-bit handle of a code object's bytecode (0 for none): the tag, the code index in bits 32..61 and
// room for a byte offset in the low word, so that a breakpoint position is the handle plus the offset.
uint64_t Debug_CodeHandle(int32_t codeIndex);
// The code buffer and byte offset that a position names; false for any other value.
bool Debug_CodePosition(uint64_t position, VMBuffer** buffer, int32_t* offset);

struct DebugUpCalls {
    // The rooms' creation code for the game structure (the rooms library's, above services): u32 room count, then per room.
    void (*writeRoomCode)(ByteWriter& out) = nullptr;
    // The left mouse button is held now (the input state's live record).
    bool (*leftButtonHeld)() = nullptr;
};
extern DebugUpCalls g_DebugUpCalls;
