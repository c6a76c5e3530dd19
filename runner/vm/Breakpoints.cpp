// The breakpoint table.
#include "runner/vm/Breakpoints.h"

#include "runner/vm/VMCode.h"

namespace {

struct Breakpoint {
    uint32_t saved = 0;
    VMBuffer* buffer = nullptr; // null: a free entry
    int32_t offset = -1;
};
struct BreakpointTable {
    Breakpoint entries[VM_BREAKPOINT_TABLE_SIZE];
    bool armed = false;
};
BreakpointTable g_Breakpoints; // state: VM_ResetProgram (Debug_ResetBreakpoints)

} // namespace

void Debug_AddBreakpoint(VMBuffer* buffer, int32_t offset)
{
    if (!buffer) return;
    buffer->Prepare();
    if (offset < 0 || offset >= buffer->length || !buffer->IsInstructionStart(offset)) return;
    Breakpoint* free = nullptr;
    for (int32_t i = 0; i < VM_BREAKPOINT_TABLE_SIZE - 1; ++i) {
        Breakpoint& b = g_Breakpoints.entries[i];
        if (b.buffer == buffer && b.offset == offset) return;
        if (!b.buffer && !free) free = &b;
    }
    if (!free) return;
    *free = {buffer->WordAt(offset), buffer, offset};
    if (g_Breakpoints.armed) buffer->Patch(offset, VM_BREAK_WORD);
}

void Debug_RemoveBreakpoint(VMBuffer* buffer, int32_t offset)
{
    for (Breakpoint& b : g_Breakpoints.entries) {
        if (b.buffer != buffer || b.offset != offset) continue;
        if (g_Breakpoints.armed) b.buffer->Patch(b.offset, b.saved);
        b = Breakpoint{};
    }
}

void Debug_ClearBreakpoints()
{
    bool armed = g_Breakpoints.armed;
    if (armed) Debug_DisarmBreakpoints();
    for (Breakpoint& b : g_Breakpoints.entries) b = Breakpoint{};
    g_Breakpoints.armed = armed;
}

void Debug_ResetBreakpoints()
{
    if (g_Breakpoints.armed) Debug_DisarmBreakpoints();
    g_Breakpoints = BreakpointTable{};
}

void Debug_ArmBreakpoints()
{
    g_Breakpoints.armed = true;
    for (Breakpoint& b : g_Breakpoints.entries)
        if (b.buffer) b.buffer->Patch(b.offset, VM_BREAK_WORD);
}

void Debug_DisarmBreakpoints()
{
    g_Breakpoints.armed = false;
    for (int32_t i = VM_BREAKPOINT_TABLE_SIZE - 1; i >= 0; --i) {
        Breakpoint& b = g_Breakpoints.entries[i];
        if (b.buffer) b.buffer->Patch(b.offset, b.saved);
    }
}

bool Debug_BreakpointsArmed() { return g_Breakpoints.armed; }

int32_t Debug_BreakpointCount()
{
    int32_t n = 0;
    for (const Breakpoint& b : g_Breakpoints.entries) n += b.buffer != nullptr;
    return n;
}
