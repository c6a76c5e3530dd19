// The script-object forms of the operators (name-keyed mode; otherwise they report the one error).
#pragma once
#include <cstdint>

#include "runner/vm/VMFrame.h"

enum VMJSBinary : uint8_t {
    VMJS_ADD, VMJS_ADD_NUMERIC, VMJS_SUB, VMJS_MUL, VMJS_DIV, VMJS_MOD,
    VMJS_AND, VMJS_OR, VMJS_XOR, VMJS_SHL, VMJS_SHR, VMJS_SHR_UNSIGNED,
};

void VM_JSBinary(VMFrame& frame, uint32_t word, VMJSBinary op, const char* handler);
// DoSet kinds 7..15: the relational, in, equality and strict-equality comparisons.
void VM_JSCompare(VMFrame& frame, uint32_t word, uint32_t kind);
// DoConv with word bit 8 (to bool) or 9 (to number).
void VM_JSConv(VMFrame& frame, uint32_t word, bool toBool);
// DoNeg (mode 1 negation, 2 unary plus) and DoNot (mode 1 logical, 2 bitwise).
void VM_JSUnary(VMFrame& frame, uint32_t word, bool negate, uint32_t mode);
