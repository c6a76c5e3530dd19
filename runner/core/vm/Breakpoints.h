// The debugger's breakpoint table: up to 255 code places, each armed by writing the break word over its
// instruction and disarmed by writing the saved word back.
#pragma once
#include <cstdint>

struct VMBuffer;

constexpr int32_t VM_BREAKPOINT_TABLE_SIZE = 256;

// A place is a buffer and the offset of an instruction in it; any other place is ignored.
void Debug_AddBreakpoint(VMBuffer* buffer, int32_t offset);
void Debug_RemoveBreakpoint(VMBuffer* buffer, int32_t offset);
void Debug_ClearBreakpoints();
void Debug_ArmBreakpoints();
void Debug_DisarmBreakpoints();
int32_t Debug_BreakpointCount();
