// The breakpoint table.
#include "runner/core/vm/Breakpoints.h"

#include "runner/core/vm/VMCode.h"

namespace {

// Keeps a table of code places and the words that stood there. Adding only records a place;
// Debug_ArmBreakpoints writes the break words and Debug_DisarmBreakpoints puts the saved ones
// back. Removing or clearing an entry does not restore its word, so disarm first.
struct Breakpoint {
    uint32_t saved = 0;
    VMBuffer* buffer = nullptr; // null: a free entry
    int32_t offset = -1;
};
Breakpoint g_Breakpoints[VM_BREAKPOINT_TABLE_SIZE];

} // namespace

void Debug_AddBreakpoint(VMBuffer* buffer, int32_t offset)
{
    if (!buffer) return;
    buffer->Prepare();
    // IsInstructionStart accepts the end of the code, so the length test is what refuses it.
    if (offset >= buffer->length || !buffer->IsInstructionStart(offset)) return;
    Breakpoint* free = nullptr;
    for (int32_t i = 0; i < VM_BREAKPOINT_TABLE_SIZE - 1; ++i) {
        Breakpoint& b = g_Breakpoints[i];
        // The search goes on past a free entry, since the same place may stand further on, and a
        // second entry for it could save the break word as the original.
        if (b.buffer == buffer && b.offset == offset) return;
        if (!b.buffer && !free) free = &b;
    }
    if (free) *free = {buffer->WordAt(offset), buffer, offset};
}

void Debug_RemoveBreakpoint(VMBuffer* buffer, int32_t offset)
{
    for (Breakpoint& b : g_Breakpoints)
        if (b.buffer == buffer && b.offset == offset) b = Breakpoint{};
}

void Debug_ClearBreakpoints()
{
    for (Breakpoint& b : g_Breakpoints) b = Breakpoint{};
}

void Debug_ArmBreakpoints()
{
    for (Breakpoint& b : g_Breakpoints)
        if (b.buffer) b.buffer->Patch(b.offset, VM_BREAK_WORD);
}

void Debug_DisarmBreakpoints()
{
    for (int32_t i = VM_BREAKPOINT_TABLE_SIZE - 1; i >= 0; --i) {
        Breakpoint& b = g_Breakpoints[i];
        if (b.buffer) b.buffer->Patch(b.offset, b.saved);
    }
}

int32_t Debug_BreakpointCount()
{
    int32_t n = 0;
    for (const Breakpoint& b : g_Breakpoints) n += b.buffer != nullptr;
    return n;
}
