// The debugger's breakpoint table: up to 255 code places, each armed by writing the break word over its
// instruction and disarmed by writing the saved word back.
#pragma once
#include <cstdint>

struct VMBuffer;

constexpr int32_t VM_BREAKPOINT_TABLE_SIZE = 256;

struct VMBreakpoint {
    uint32_t saved = 0;
    VMBuffer* buffer = nullptr; // null: a free entry
    int32_t offset = -1;
};
struct VMBreakpointTable {
    VMBreakpoint entries[VM_BREAKPOINT_TABLE_SIZE];
    bool armed = false;
};

// A place is a buffer and the offset of an instruction in it; any other place is ignored. While the
// table is armed, an added place is armed at once and a removed one gets its word back, so the code
// never keeps a break word that no entry saved.
void Debug_AddBreakpoint(VMBuffer* buffer, int32_t offset);
void Debug_RemoveBreakpoint(VMBuffer* buffer, int32_t offset);
void Debug_ClearBreakpoints();
// Empties the table and disarms it, for a next program (a debugger arms it again).
void Debug_ResetBreakpoints();
void Debug_ArmBreakpoints();
void Debug_DisarmBreakpoints();
bool Debug_BreakpointsArmed();
int32_t Debug_BreakpointCount();
