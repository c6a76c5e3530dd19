// The breakpoint table.
#include "runner/vm/Breakpoints.h"

#include "runner/vm/VMCode.h"
#include "runner/vm/VMState.h"

// Keeps a fixed table of code places and swaps the break word in and out of their buffers. A place
// is stored with the word found there, so that disarming can put it back, and adding or removing
// one touches the code just while the table is armed. Clearing keeps the armed state, while
// resetting drops it and has to come before the named buffers are freed.
void Debug_AddBreakpoint(VMBuffer* buffer, int32_t offset)
{
    if (!buffer) return;
    buffer->Prepare();
    if (offset < 0 || offset >= buffer->length || !buffer->IsInstructionStart(offset)) return;
    VMBreakpoint* free = nullptr;
    for (int32_t i = 0; i < VM_BREAKPOINT_TABLE_SIZE - 1; ++i) {
        VMBreakpoint& b = g_VM.breakpoints.entries[i];
        // In an armed table, a second entry for the same place would save the break word as if it
        // were the instruction.
        if (b.buffer == buffer && b.offset == offset) return;
        if (!b.buffer && !free) free = &b;
    }
    if (!free) return;
    *free = {buffer->WordAt(offset), buffer, offset};
    if (g_VM.breakpoints.armed) buffer->Patch(offset, VM_BREAK_WORD);
}

void Debug_RemoveBreakpoint(VMBuffer* buffer, int32_t offset)
{
    for (VMBreakpoint& b : g_VM.breakpoints.entries) {
        if (b.buffer != buffer || b.offset != offset) continue;
        if (g_VM.breakpoints.armed) b.buffer->Patch(b.offset, b.saved);
        b = VMBreakpoint{};
    }
}

void Debug_ClearBreakpoints()
{
    bool armed = g_VM.breakpoints.armed;
    // The saved words go back while the entries still hold them.
    if (armed) Debug_DisarmBreakpoints();
    for (VMBreakpoint& b : g_VM.breakpoints.entries) b = VMBreakpoint{};
    g_VM.breakpoints.armed = armed;
}

void Debug_ResetBreakpoints()
{
    if (g_VM.breakpoints.armed) Debug_DisarmBreakpoints();
    g_VM.breakpoints = VMBreakpointTable{};
}

void Debug_ArmBreakpoints()
{
    g_VM.breakpoints.armed = true;
    for (VMBreakpoint& b : g_VM.breakpoints.entries)
        if (b.buffer) b.buffer->Patch(b.offset, VM_BREAK_WORD);
}

void Debug_DisarmBreakpoints()
{
    g_VM.breakpoints.armed = false;
    for (int32_t i = VM_BREAKPOINT_TABLE_SIZE - 1; i >= 0; --i) {
        VMBreakpoint& b = g_VM.breakpoints.entries[i];
        if (b.buffer) b.buffer->Patch(b.offset, b.saved);
    }
}

bool Debug_BreakpointsArmed() { return g_VM.breakpoints.armed; }

int32_t Debug_BreakpointCount()
{
    int32_t n = 0;
    for (const VMBreakpoint& b : g_VM.breakpoints.entries) n += b.buffer != nullptr;
    return n;
}
